/// What the client keeps for the length of one run of the program, and gives up when a new run starts.
#pragma once

#include <functional>
#include <memory>

namespace velk {

/// Gives every `PerRun` value its first value back and lets every `RunSingleton` go, as a fresh start of the program
/// would have them: for a host that starts the client again within one process, where a phone keeps the library
/// loaded for a new activity, and for a test that must not meet what an earlier one left. Main thread, with no scene
/// running and no thread of the client's at work.
void startNewRun();

/// Has `startNewRun` call the function, for state that lives elsewhere than in a `PerRun`.
void atNewRun(std::function<void()> reset);

/// A value that the client keeps for the length of one run, such as "shown once a run", the alert on screen or the
/// device's id. One made in a function enrols at the function's first call, before which it has nothing to give up.
template <typename T>
class PerRun {
public:
    explicit PerRun(T first = T()) : mFirst(first), mValue(std::move(first))
    {
        atNewRun([this] { mValue = mFirst; });
    }

    PerRun(const PerRun&) = delete;
    PerRun& operator=(const PerRun&) = delete;

    T& operator*() { return mValue; }
    T* operator->() { return &mValue; }

private:
    const T mFirst;
    T mValue;
};

/// A singleton that is made on first use in each run, for one that reads what the run has stored: a new run makes it
/// again from what is stored then. A class with a private constructor befriends this one.
template <typename T>
class RunSingleton {
public:
    RunSingleton()
    {
        atNewRun([this] { mInstance.reset(); });
    }

    RunSingleton(const RunSingleton&) = delete;
    RunSingleton& operator=(const RunSingleton&) = delete;

    T* get()
    {
        if (!mInstance)
            mInstance.reset(new T);
        return mInstance.get();
    }

private:
    std::unique_ptr<T> mInstance;
};

} // namespace velk
