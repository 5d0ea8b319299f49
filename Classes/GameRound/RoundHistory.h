/// The strip of a wheel's last results, oldest first. A new icon slides in from one slot past the end; once the strip
/// is full the oldest leaves and the others move up. Each game makes its own icons.
#pragma once

#include "velk_engine2dx/BaseNodes.h"

#include <deque>
#include <iterator>

class RoundHistory : public velk::MyNode {
public:
    struct Layout {
        int capacity = 14;
        /// Slot i is at origin + i x step.
        engine::Vec2 origin;
        engine::Vec2 step;
        float itemScale = 1;
        /// Every addition moves all the icons, not only the new one.
        bool slideAll = false;
    };

    explicit RoundHistory(const Layout& layout) : mLayout(layout) {}

    /// Shows the newest entries that fit, oldest first. `make` returns null for an entry that cannot be shown,
    /// which is left out.
    template <typename Entries, typename Make>
    void fill(const Entries& entries, Make make)
    {
        std::deque<engine::Node*> newestFirst;
        for (auto entry = std::rbegin(entries);
             entry != std::rend(entries) && std::ssize(newestFirst) < mLayout.capacity; ++entry)
            if (engine::Node* item = make(*entry))
                newestFirst.push_back(item);
        for (auto item = newestFirst.rbegin(); item != newestFirst.rend(); ++item)
            place(*item);
    }

    /// Null adds nothing.
    void addItem(engine::Node* item);

    engine::Vec2 slot(int index) const { return mLayout.origin + mLayout.step * float(index); }
    const std::deque<engine::Node*>& items() const { return mItems; }
    const Layout& layout() const { return mLayout; }

private:
    void place(engine::Node* item);

    Layout mLayout;
    std::deque<engine::Node*> mItems;
};
