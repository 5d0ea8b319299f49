/// A slot machine's collection of full boards: a card for each kind of full board with the number of times that the
/// player has had it, grey for those never had. The server keeps the counts; the dialog asks for them as it opens.
///
/// In the water margin the ten collections together open the special room once, by the sign of the dragon, the
/// eleventh card: the player leaves the room that he is in, enters the special room and plays its one spin.
#pragma once

#include "Menu/MenuScrollBase.h"
#include "engine/Label.h"

#include <array>
#include <functional>

class ActiveNumber;
class TextButton;
struct SameWinInfo;

struct SlotFullWinLook {
    static constexpr int kCards = 11;

    const char* title;
    /// Eleven columns of two rows; a card shows its column of the lower row.
    const char* cards;
    std::array<int, kCards> columns;
    std::array<engine::Vec2, kCards> cardPositions;
    std::array<engine::Vec2, kCards> counterPositions;
    const char* infoKey;
    /// Sends the request; the callback hears the collection.
    bool (*request)(engine::Node* owner, std::function<void(const SameWinInfo&)> onReply);
    void (*store)(const SameWinInfo& collection);
    /// The counts by full-board kind, and whether every collection has been opened.
    const std::vector<int>& (*counts)();
    bool (*allOpened)();
    /// The water margin's: a tip line, the get button and the dragon that opens the special room.
    bool hasDragon;
};

class SlotMenuFullWin : public MenuScrollBase {
public:
    SlotMenuFullWin(const SlotFullWinLook& look, bool fromRoom, bool inSpecialRoom);

    void updateData();
    void onDragonGo();
    void onLeaveCasino();
    /// Enters the water margin's special room, from the lobby or from a room just left. A refusal after leaving a room
    /// goes back to the lobby.
    static void onEnterQuanLong(bool roomLeft = false);

    bool ready() const { return mReady; }
    engine::ImageItem* card(int index) const { return mCards.at(size_t(index)); }
    engine::Label* tipLabel() const { return mTipLabel; }

protected:
    void onEndOpen() override;
    void onBeginClose() override;
    void onEndClose() override;

private:
    void buildCards();
    void buildDragonParts();

    const SlotFullWinLook& mLook;
    std::array<engine::ImageItem*, SlotFullWinLook::kCards> mCards{};
    std::array<engine::StripLabel*, SlotFullWinLook::kCards> mCountLabels{};
    engine::Label* mTipLabel = nullptr;
    bool mReady = false;
    bool mFromRoom;
    bool mInSpecialRoom;
};

extern const SlotFullWinLook kSHFullWinLook;
extern const SlotFullWinLook kYZMFullWinLook;

class MenuFullWin : public SlotMenuFullWin {
public:
    MenuFullWin(bool fromRoom, bool inSpecialRoom);
};

class YZMMenuFullWin : public SlotMenuFullWin {
public:
    explicit YZMMenuFullWin(bool fromGame);
};
