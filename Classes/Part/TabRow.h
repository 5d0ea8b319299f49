/// A row or a column of tabs. Every tab is enabled but the chosen one, whose disabled frame shows it as chosen.
#pragma once

#include "Part/TextButton.h"

#include <vector>

class TabRow : public velk::MyNode {
public:
    struct Style {
        /// Placed at the first tab.
        velk::engine2d_helper::ButtonInfo3 button;
        /// From one tab to the next.
        engine::Vec2 step;
        int fontSize = 20;
        uint32_t textRgba = 0x3C1E09FF;
    };

    /// A tap clicks, chooses its tab and then calls `onChoose` with its index. No tab is chosen yet.
    TabRow(const Style& style, const std::vector<std::string>& captions, std::function<void(int)> onChoose);

    /// Shows the tab as chosen, without calling back. An index out of range is ignored.
    void choose(int index);
    /// -1 before any is chosen.
    int chosen() const { return mChosen; }
    size_t size() const { return mTabs.size(); }
    TextButton* tab(size_t index) const { return mTabs.at(index); }

private:
    void addTab(const Style& style, const std::string& caption);

    std::vector<TextButton*> mTabs;
    std::function<void(int)> mOnChoose;
    int mChosen = -1;
};
