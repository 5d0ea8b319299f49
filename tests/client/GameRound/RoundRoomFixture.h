/// A player in the first room of a round game, the only room of its list, with the game's model of rounds at hand:
/// what the fixtures of the five round games share.
#pragma once

#include "Data/GameMng.h"
#include "Data/PlayerCache.h"
#include "GameRound/GSBetedInfoNode.h"
#include "GameRound/RoundCountdown.h"
#include "GameRound/RoundPanel.h"
#include "Part/ActiveNumber.h"
#include "Part/ButtonChat.h"
#include "Part/ButtonCrate.h"
#include "Part/GuidSetting.h"
#include "Part/ShopButtons.h"
#include "engine/Menu.h"
#include "support/SceneFixture.h"

#include <algorithm>
#include <initializer_list>
#include <type_traits>

/// `Model` is the game's model of rounds, `kGameInfo` the game manager's getter of the game's rooms.
template <class Model, auto kGameInfo>
class RoundRoomFixture : public SceneFixture {
protected:
    using Room = typename std::remove_pointer_t<std::invoke_result_t<decltype(kGameInfo), GameMng&>>::Room;

    static constexpr int64_t kBetOnEachArea = 100;
    static constexpr int64_t kBetLimit = 2'000'000;
    static constexpr int64_t kScore = 50'000;

    /// A room of three chips from 100, with no ceiling on the score.
    explicit RoundRoomFixture(float designWidth = kMinDesignWidth) : SceneFixture(designWidth)
    {
        mHub.games().initGame();
        Room first;
        first.chips = {100, 500, 1000};
        first.betLimit = kBetLimit;
        first.maxScore = CRoomBase::kNoMaxScore;
        (mHub.games().*kGameInfo)()->rooms = {first};
        mSelf.score = kScore;
    }

    ~RoundRoomFixture() override { mModel.removeAllUsers(); }

    Room& room() { return (mHub.games().*kGameInfo)()->rooms.front(); }

    /// The screens leave out the guides that the player has closed.
    static void closeGuides(std::initializer_list<GuidSetting::Where> guides)
    {
        for (const GuidSetting::Where where : guides)
            GuidSetting::Get()->close(where);
    }

    /// Another player in the room, in the cache, with that bet and win in the round.
    RoundUser& addPlayer(uint32_t uid, const std::string& name, int64_t bet = 0, int64_t win = 0)
    {
        CPlayerDetailInfo& player = *mHub.players().getPlayerOrNew(uid);
        player.uid = uid;
        player.setName(name);
        player.score = 10'000;
        mModel.addUser(uid);
        RoundUser& user = *mModel.findUser(uid);
        user.bet = bet;
        user.win = win;
        return user;
    }

    /// The overlaps of the chips and amounts of the bet stacks on the screen with what shows of those nodes.
    static int stacksOn(const std::vector<engine::Node*>& nodes)
    {
        std::vector<engine::Rect> pieces;
        for (GSBetedInfoNode* stack : shown<GSBetedInfoNode>()) {
            std::ranges::copy(drawnBoxes(stack), std::back_inserter(pieces));
            // A room may draw the amounts on a layer of their own.
            if (stack->label()->parent() != stack)
                std::ranges::copy(drawnBoxes(stack->label()), std::back_inserter(pieces));
        }
        return overlaps(pieces, drawnBoxes(nodes));
    }

    /// What stands where the tallest bet stacks may reach: the countdowns and the room's corner buttons that show.
    static std::vector<engine::Node*> countdownsAndCorners()
    {
        std::vector<engine::Node*> found;
        std::ranges::copy(shown<RoundCountdown>(), std::back_inserter(found));
        std::ranges::copy(shown<ButtonStore>(), std::back_inserter(found));
        std::ranges::copy(shown<ButtonCrate>(), std::back_inserter(found));
        return found;
    }

    /// The overlaps of the countdowns and corner buttons that show with the chat button of the screen's corner.
    static int cornersOnTheChat()
    {
        std::vector<engine::Node*> chat;
        std::ranges::copy(shown<ButtonChat>(), std::back_inserter(chat));
        EXPECT_EQ(chat.size(), 1u);
        return overlaps(drawnBoxes(countdownsAndCorners()), drawnBoxes(chat));
    }

    /// A player taps twice on the panel's top strip where each corner button of the room lies under it, as on a stack
    /// there to read its amount, from a frame to nearly half a second apart: the first tap may slide the panel away,
    /// and the second must open nothing. A second later, a tap there opens the corner's dialog. Returns how
    /// many of the corners the panel slid away from.
    template <class Main>
    int slidesFromTheCornersOpeningNothing(Main& main)
    {
        // Just under the tops of their pictures, which the strip reaches in every room.
        constexpr float kUnderTheTop = 8;
        main.showBetLayer(true);
        wait(kSettleSeconds);
        const std::vector<RoundPanel*> panels = shown<RoundPanel>();
        EXPECT_EQ(panels.size(), 1u);
        const RoundPanel& panel = *panels.at(0);
        main.showBetLayer(false);
        wait(kSettleSeconds);
        std::vector<engine::Node*> corners;
        std::ranges::copy(shown<ButtonStore>(), std::back_inserter(corners));
        std::ranges::copy(shown<ButtonCrate>(), std::back_inserter(corners));
        std::vector<engine::Vec2> places;
        for (engine::Node* corner : corners)
            for (const engine::ImageItem* item : shown<engine::ImageItem>(corner))
                places.push_back({item->worldBox().centre().x, item->worldBox().maxY() - kUnderTheTop});
        EXPECT_FALSE(places.empty());

        int slid = 0;
        for (const engine::Vec2 place : places) {
            for (const auto [held, apart] : kTwoTaps) {
                main.showBetLayer(true);
                wait(kSettleSeconds);
                engine::stage().press(place);
                wait(held);
                engine::stage().release(place);
                wait(apart);
                tap(place);
                EXPECT_EQ(dialogCount(), 0u) << "the second tap at " << place << ", " << apart << " s after the first";
                if (panel.isShownUp())
                    break;
                wait(kTapAfterSlide);
                tap(place);
                EXPECT_EQ(dialogCount(), 1u) << "a tap at " << place << " once the panel has gone";
                scene().menuLayer()->removeAllChildren();
            }
            slid += panel.isShownUp() ? 0 : 1;
        }
        return slid;
    }

    Model& mModel = *Model::Get();

private:
    /// How long the finger of the first tap stays down, and how long after it has lifted the second comes: from the
    /// next frame to just under the uncovered buttons' rest, which counts from the lift.
    static constexpr struct {
        float held, apart;
    } kTwoTaps[] = {{0, 0}, {0, 0.15f}, {0, 0.3f}, {0, 0.45f}, {1, 0.3f}};
    /// Well past that rest.
    static constexpr float kTapAfterSlide = 1;
    static constexpr float kSettleSeconds = 1.5f;
};
