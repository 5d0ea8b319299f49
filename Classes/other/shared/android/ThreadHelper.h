/// A process-wide queue for passing small results between threads.
#pragma once

#include <cstdint>
#include <mutex>
#include <queue>
#include <string>

namespace Zorv {

class ThreadHelper {
public:
    struct CallBackTask {
        int32_t value = 0;
        std::string text;
        bool flag = false;
    };

    static void addCBQueue(CallBackTask task);
    /// Throws velk::Exception when the queue is empty.
    static CallBackTask popCBQueue();
    static size_t sizeCBQueue();

private:
    static std::queue<CallBackTask> cbQueue;
    static std::mutex cbQMutex;
};

} // namespace Zorv
