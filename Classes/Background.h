/// Work that would freeze the game, such as a web call that blocks, done on a thread of its own. Its result comes
/// back on the main thread, to a callback that runs only while its node is still in the scene.
///
///     inBackground(this, [] { return Zorv::GetCityFromIP(); }, [this](std::string city) { showCity(city); });
#pragma once

#include "Guarded.h"
#include "engine/Stage.h"

#include <thread>

/// Call it on the main thread. `work` must not touch the scene or the data hub: it gets copies of what it needs.
template <typename Work, typename Done>
void inBackground(engine::Node* owner, Work work, Done done)
{
    // The thread is detached, since nothing waits for it: what it holds is its own, and the guard is a weak one.
    std::thread([work = std::move(work), done = guarded(owner, std::move(done))]() mutable {
        engine::runOnMainThread([result = work(), done = std::move(done)]() mutable { done(std::move(result)); });
    }).detach();
}
