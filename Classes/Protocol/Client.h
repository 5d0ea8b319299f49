#pragma once

#include "velk/Connector.h"

#include <atomic>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

/// The one connection to the game server. A thread of its own cuts the stream into frames and queues them; the main
/// thread does everything else. It never reconnects by itself.
class Client : public velk::Connector, public std::enable_shared_from_this<Client> {
public:
    /// Gets a whole frame, its body still scrambled. It may change the bytes, which last only for the call.
    using Handler = std::function<void(unsigned long length, void* frame)>;
    using DefaultHandler = std::function<void(int id, unsigned long length, void* frame)>;

    /// What has passed over the latest connection.
    struct Traffic {
        uint64_t framesSent = 0;
        uint64_t framesReceived = 0; ///< Counted once they are in the queue, dispatched or not.
        bool receiving = false;      ///< False before a connection, and once no more frames can come.
    };

    static Client* Get();
    /// Closes the connection and forgets the instance with its handlers. When a handler calls it, the running dispatch
    /// still finishes on the old instance.
    static void Reset();
    /// All zeros while there is no instance; this does not make one.
    static Traffic traffic();

    ~Client();

    /// Connects to "host:port", blocking, and starts to receive.
    bool doConnect(const std::string& address);
    /// Closes the connection, which leaves the client broken, and keeps the queue and the handlers.
    void closeAll();
    /// Clears the started, running and broken marks.
    void init();

    /// Writes a whole frame, blocking. A peer that takes nothing for several time-outs in a row breaks the connection.
    bool doSend(unsigned long length, const void* frame);

    /// Hands each frame that is queued now to the oldest one-shot handler of its id, else to the id's kept handler,
    /// else to `defaultHandler`. A malformed frame is dropped and ends the call. True when any frame was taken.
    bool tryHandleRecvedMsg(const DefaultHandler& defaultHandler);
    /// Queues a handler for one frame of the id. An empty one is ignored.
    void setHandler(int id, Handler handler);
    /// Sets the handler for every frame of the id that no one-shot handler takes. An empty one removes it.
    void setKeepHandler(int id, Handler handler);

    bool isStarted() const { return mStarted; }
    bool isRunning() const { return mRunning; }
    /// The connection is lost or a send has failed: queued frames are still dispatched, and every send is refused.
    bool isBroken() const { return mBroken; }
    void markBroken() { mBroken = true; }

    size_t getRecvedMsgCount() const;
    /// Queues a copy of a frame, from any thread.
    void _pushBackRecvdMsg(int length, const char* frame);
    /// Empty when nothing is queued.
    std::vector<char> _popFirstRecvedMsg();

    static void doSleep(int milliseconds);

private:
    Client() = default;

    void startRecvThread();
    void _onRecv();
    bool receiveExactly(char* buffer, size_t size);
    Handler takeHandler(int id);

    bool mStarted = false;
    std::atomic<bool> mRunning = false;
    std::atomic<bool> mBroken = false;
    std::thread mReceiver;

    mutable std::mutex mFramesMutex;
    std::deque<std::vector<char>> mFrames;

    std::map<int, std::deque<Handler>> mOneShotHandlers;
    std::map<int, Handler> mKeptHandlers;

    uint64_t mFramesSent = 0;
    std::atomic<uint64_t> mFramesReceived = 0;
};
