/// Sends a red envelope of score to the chat channel that the player reads: three kinds, and three amounts of each
/// from the table that the lobby loaded. The server takes the score and announces the envelope to the channel.
#pragma once

#include "Menu/MenuFramed.h"

#include <string>
#include <vector>

class RedPkg;
class TextButton;
struct res_red_envelope;

class MenuSendEnvelop : public MenuFatBase {
public:
    static constexpr int kKinds = 3;
    static constexpr int kTiles = 3;

    MenuSendEnvelop();

    /// 1 common, 2 VIP, 3 tycoon.
    void switchEnvelopType(int kind);
    /// Counted from 1.
    void selectIndex(int index);
    /// Shows the kind's amounts, and takes the choice back.
    void updateEnvelopData();

    int kind() const { return mKind; }
    int selected() const { return mSelected; }

    /// What the player reads of a refusal: the server's own words, else the result's.
    static std::string refusalText(const res_red_envelope& reply);

private:
    void buildKinds();
    void buildTiles();
    void buildHelp();
    void doSend();
    void sent(const res_red_envelope& reply);

    std::vector<RedPkg*> mTiles;
    std::vector<TextButton*> mKindButtons;
    int mKind = 0;
    /// 0 while none is chosen.
    int mSelected = 0;
    TextButton* mSend = nullptr;
};
