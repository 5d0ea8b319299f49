/// The guard for answers that may come after their screen is gone: replies, text input, alerts and SDK results.
#pragma once

#include "engine/Node.h"

/// A callback that passes its arguments on while the node is in the scene, and does nothing otherwise, so `callback`
/// may capture the node as a plain pointer. Call it on the main thread.
///
///     Zorv::ShowAlert(title, text, ok, guarded(this, [this] { reload(); }));
template <typename Callback>
auto guarded(engine::Node* node, Callback callback)
{
    return [node = engine::WeakRef<engine::Node>(node), callback = std::move(callback)](auto&&... arguments) {
        if (node && node->isRunning())
            callback(std::forward<decltype(arguments)>(arguments)...);
    };
}
