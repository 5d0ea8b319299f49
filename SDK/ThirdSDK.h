/// The channel to the store, login and service SDKs: a command and one text go out, one text comes back by command.
#pragma once

#include <functional>
#include <map>
#include <mutex>
#include <string>

/// Safe on any thread. Callbacks run on the main thread, on a later frame; fields of a text are joined by "\n".
class ThirdSDK {
public:
    using Callback = std::function<void(std::string)>;

    static ThirdSDK* Get();

    /// The callback gets the command's next result only, and replaces one that is still waiting.
    void call(std::string command, std::string argument, Callback callback = nullptr);

    /// The callback gets every result of the command that no `call` waits for; an empty one removes it.
    /// It outlives the screen that set it.
    void setKeptCallbacks(std::string command, Callback callback);

    Callback popCallbacks(std::string command);
    Callback getKeptCallbacks(std::string command);

private:
    std::mutex mMutex;
    std::map<std::string, Callback> mPending;
    std::map<std::string, Callback> mKept;
};
