/*
 * Passes tasks between threads in first-in, first-out order, with one mutex around every access.
 */
#include "shared/android/ThreadHelper.h"

#include "velk/Exception.h"

namespace Zorv {

std::queue<ThreadHelper::CallBackTask> ThreadHelper::cbQueue;
std::mutex ThreadHelper::cbQMutex;

void ThreadHelper::addCBQueue(CallBackTask task)
{
    const std::lock_guard lock(cbQMutex);
    cbQueue.push(std::move(task));
}

ThreadHelper::CallBackTask ThreadHelper::popCBQueue()
{
    // Test and removal share one lock, so two threads cannot take the same task. A size read
    // earlier may be outdated by now.
    const std::lock_guard lock(cbQMutex);
    if (cbQueue.empty())
        throw velk::Exception("empty task queue");
    CallBackTask task = std::move(cbQueue.front());
    cbQueue.pop();
    return task;
}

size_t ThreadHelper::sizeCBQueue()
{
    const std::lock_guard lock(cbQMutex);
    return cbQueue.size();
}

} // namespace Zorv
