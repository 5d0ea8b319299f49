/// The guard for answers that may come after their screen is gone: replies, text input, alerts, SDK results and the
/// data hub's announcements.
#pragma once

#include "Signal.h"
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

/// Subscribes `callback` to `signal` for the life of `node`: it is called while the node is in the scene, like a
/// guarded callback, and dropped once the node is gone.
///
///     listen(DataMng::Get()->mail().changed, this, [this] { refreshList(); });
template <typename... Arguments, typename Callback>
void listen(Signal<Arguments...>& signal, engine::Node* node, Callback callback)
{
    const engine::WeakRef<engine::Node> owner(node);
    signal.keep([owner] { return owner.get() != nullptr; },
                [owner, callback = std::move(callback)](const Arguments&... arguments) {
                    if (owner->isRunning())
                        callback(arguments...);
                });
}
