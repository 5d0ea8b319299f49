/// The busy overlay, which also drives the connection: it dispatches received messages and sends the heartbeat.
#pragma once

#include "engine/Label.h"
#include "engine/Sprite.h"
#include "velk_engine2dx/BaseNodes.h"

#include <deque>
#include <functional>

/// A wait is named by the id of the awaited reply, or by one of these.
enum WaitId : int {
    kWaitPayment = 1000001,
    kWaitConnect = 1000002,
    kWaitFishSync = 1000003,
    kWaitFishLeave = 1000004,
};

inline constexpr float kReplyTimeout = 5;

/// Visible, and deaf to touches beneath it, exactly while a wait is open. For a request and its reply, see Reply.h.
class WaitLayer : public velk::MyLayer {
public:
    struct Data {
        int id;
        std::string text;
        /// Only whole seconds count.
        float timeout;
        /// At its time-out the wait is dropped silently, instead of raising the poor-network notice and alert.
        bool autoDismiss;
    };

    /// Frames that keep coming do not bring a reply this late: it is lost, and only a restart helps.
    static constexpr float kLongestUnansweredWait = 30;

    explicit WaitLayer(bool heartbeat);

    /// Tells the player that the server is not answering, and offers a restart or more waiting, which runs
    /// `keepWaiting`.
    static void AskWhetherToRestart(std::function<void()> keepWaiting);

    /// Only the oldest wait is shown and timed.
    void beginWait(int id, std::string text, float timeout, bool autoDismiss);
    void beginWait(int id, float timeout = kReplyTimeout);
    /// Ends the oldest wait of that id, if there is one.
    void endWait(int id);
    /// Whether a wait of that id is open: its reply has not come and it has not timed out.
    bool isWaiting(int id) const;

    void showWait();
    void scheduleRecv();

private:
    void pump(float seconds);
    void onExpired();
    void askWhetherToRestart();
    void setHeld(bool held);
    void sendHeartbeat();

    std::deque<Data> mWaits;
    engine::Sprite* mSpinner;
    engine::Label* mLabel;
    engine::ColorLayer* mDim;
    /// Seconds that the oldest wait has been shown.
    float mTimer = 0;
};
