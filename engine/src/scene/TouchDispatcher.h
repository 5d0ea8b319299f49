/// Hands a press to the listeners from the front to the back, and the rest of the touch to those that claimed it.
#pragma once

#include "engine/Node.h"

namespace engine {

class TouchDispatcher {
public:
    /// `roots` run from the front to the back; nulls are passed over.
    void press(Vec2 location, std::initializer_list<Node*> roots);
    void drag(Vec2 location);
    void release(Vec2 location);
    void cancel();

private:
    struct Hearer {
        WeakRef<Node> node;
        std::weak_ptr<TouchListener> listener;
    };
    using Handler = std::function<void(const Touch&)> TouchListener::*;

    static void collect(Node& node, std::vector<Hearer>& hearers);
    void moveTo(Vec2 location);
    void tell(std::vector<Hearer> hearers, Handler handler) const;

    Touch mTouch;
    std::vector<Hearer> mClaimants;
};

} // namespace engine
