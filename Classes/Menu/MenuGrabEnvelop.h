/// Tries to grab a red envelope that the chat announced, and shows what came of it: the amount won and its sender, or
/// why nothing was won, over the list of those who grabbed a share. What the player learns of the envelope stays in
/// its record, so that the chat stops shaking it and the list is not fetched more than once in a few seconds.
#pragma once

#include "Menu/MenuFramed.h"

struct CRedPkgRecord;
struct res_grab_red_envelope;
struct res_grabber_list;

class MenuGrabEnvelop : public MenuFatBase {
public:
    enum State { kGrabbed = 0, kVipTooLow = 1, kGrabLimit = 2, kTriedBefore = 3, kNoneLeft = 4 };
    /// The grabbers are fetched again no sooner than this.
    static constexpr int64_t kListSeconds = 5;

    MenuGrabEnvelop(uint64_t envelopeId, int vipNeed);

    /// Asks the server for a share, unless the player has tried this envelope before.
    void grabEnvelope();
    /// Fetches the grabbers when the record's list may be stale, and then shows them.
    void getGrabbersList();
    /// Draws the outcome and the grabbers.
    void updateRedPkg();

    State state() const { return mState; }

private:
    CRedPkgRecord& record() const;
    void grabbed(const res_grab_red_envelope& reply);
    void listed(const res_grabber_list& reply);
    void showWinning();
    void showOutcome();

    engine::Label* mStatus = nullptr;
    engine::Node* mShown = nullptr;
    uint64_t mEnvelopeId;
    int mVipNeed;
    State mState = kGrabbed;
};
