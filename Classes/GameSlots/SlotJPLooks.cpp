// The two machines' tables of their jackpots, player lists and reward cards.

#include "Config/LocalSave.h"
#include "Data/WireValues.h"
#include "GameSlots/SHDataMng.h"
#include "GameSlots/SlotJP.h"
#include "GameSlots/SlotJPLabel.h"
#include "GameSlots/YZMDataMng.h"
#include "Protocol/SlotMessages.h"
#include "Reply.h"

namespace {

// Registers one handler per message type on the owner. Pools and Win are the machine's own
// messages, passed on through the shared body types, so a listener needs no code of its own for
// either machine. An instance has the signature of the table's keepPools pointer, which is why its
// bare name can stand there.
template <class Pools, class Win>
void keepPoolsOf(engine::Node* owner, std::function<void(int messageId, const SlotPoolsBody&)> onPools,
                 std::function<void(const SlotJackpotWinBody&)> onWin)
{
    // The id is read from the message type here, because the callback receives the shared body,
    // whose type no longer tells the machines apart.
    keepReplies(owner, [onPools = std::move(onPools)](const Pools& pools) { onPools(Pools::kId, pools); });
    // A win whose amount no pool can hold is spoilt whole: its winner would be shown taking it.
    keepReplies(owner, [onWin = std::move(onWin)](const Win& win) {
        if (WireValues::count(win.kId, win.amount))
            onWin(win);
    });
}

// The machine's label class takes no look in its constructor, so a caller need not know which
// machine it serves. The new label is given no parent here; that is left to the caller.
template <class Label>
SlotJPLabel* makeLabelOf(int pool, engine::Vec2 home, std::function<void()> onRules)
{
    return new Label(pool, home, std::move(onRules));
}

// Works like makeLabelOf. The bullet holds its target weakly, so the label may go before the
// rocket lands.
template <class Bullet>
SlotJPBullet* makeBulletOf(int vipLevel, float scale, bool sound, SlotJPLabel* target)
{
    return new Bullet(vipLevel, scale, sound, target);
}

template <class Reward>
void keepRewardsOf(engine::Node* owner, std::function<void(const SlotRewardBody&)> onReward)
{
    keepReplies(owner, [onReward = std::move(onReward)](const Reward& reward) {
        // A reward that fails the check is dropped silently: onReward is not called for it.
        if (WireValues::count(reward.kId, reward.amount))
            onReward(reward);
    });
}

// Undoes keepPoolsOf and must be given the same two types in a table, or one handler would stay
// registered. No owner is passed, so the message type alone picks what is stopped.
template <class Pools, class Win>
void stopKeepingOf()
{
    stopKeeping<Win>();
    stopKeeping<Pools>();
}

} // namespace

// Designated initialisers must keep the order of the fields in SlotJPLook, and a field left out
// takes its default. The lambdas capture nothing, so they convert to plain function pointers, and
// they fetch their singletons at each call, not while the table is built. fullBoardKeys is indexed
// by kind: 0 gives NotAll and 3 gives AxeAll, so reordering the entries would rename the wins.
const SlotJPLook kSHJPLook{
    .bigPool = "image_game_shuihu_jp_big_jp.png",
    .smallPool = "image_game_shuihu_jp_lit_jp.png",
    .crack = "image_game_shuihu_jp_broken2.png",
    .rockets = {"image_game_shuihu_jp_v0.png", "image_game_shuihu_jp_v1.png", "image_game_shuihu_jp_v2.png",
                "image_game_shuihu_jp_v3.png", "image_game_shuihu_jp_v4.png", "image_game_shuihu_jp_v5.png"},
    .boom = "image_game_shuihu_jp_boom.png",
    .rocketSound = "sound_sh_jp_rocket_rise.mp3",
    .boomSound = "sound_sh_jp_boom.mp3",
    .cannonSound = "sound_sh_jp_cannon_bomb.mp3",
    .star = "image_game_shuihu_jp_star.png",
    .congratulations = "image_game_shuihu_jp_cong.png",
    .bigPoolName = "image_game_shuihu_jp_big_jp_name.png",
    .smallPoolName = "image_game_shuihu_jp_lit_jp_name.png",
    .amountStrip = "image_game_shuihu_jp_num.png",
    .ownHead = "image_game_shuihu_jp_jp_head0.png",
    .otherHead = "image_game_shuihu_jp_jp_head1.png",
    .rewardBackgrounds = {"image_game_shuihu_reward_bg1.png", "image_game_shuihu_reward_bg2.png"},
    .winEmblemPrefix = "image_game_shuihu_win_f",
    .winRibbon = "image_game_shuihu_win_ribbon.png",
    .fullBoardKeys = {"NotAll", "WeapenAll", "PeopleAll", "AxeAll", "SpearAll", "SwordAll", "LuZhiShenAll",
                      "LinChongAll", "SongJiangAll", "TiTianXingDaoAll", "ZhongYiTangAll", "ShuiHuZhuanAll"},
    .lastRoomName = "HallOfHeroes",
    .makeLabel = makeLabelOf<SHJPLabel>,
    .makeBullet = makeBulletOf<SHJPBullet>,
    .model = []() -> SlotData& { return *SHDataMng::Get(); },
    .tipsDismissed = [] { return LocalSave::Get()->getSHJPTips(); },
    .dismissTips = [] { LocalSave::Get()->setSHJPTips(1); },
    .keepPools = keepPoolsOf<ntf_shuihu_jackpot, ntf_shuihu_got_jackpot>,
    .stopKeeping = stopKeepingOf<ntf_shuihu_jackpot, ntf_shuihu_got_jackpot>,
    .keepRewards = keepRewardsOf<ntf_shuihu_got_rewards>,
    .stopKeepingRewards = stopKeeping<ntf_shuihu_got_rewards>,
};

// lastRoomName is left out and stays null, so no room of this machine gets a name of its own. The
// kinds index different keys here: 3 gives XiangNangAll. model spells out its return type because
// the lambda would otherwise return SlotData by value and not fit the pointer.
const SlotJPLook kYZMJPLook{
    .bigPool = "yzm_jp_big_jp.png",
    .smallPool = "yzm_jp_lit_jp.png",
    .crack = "yzm_jp_broken2.png",
    .rockets = {"yzm_jp_v0.png", "yzm_jp_v1.png", "yzm_jp_v2.png", "yzm_jp_v3.png", "yzm_jp_v4.png", "yzm_jp_v5.png"},
    .boom = "yzm_jp_boom.png",
    .rocketSound = "sound_yzm_jp_rocket_rise.mp3",
    .boomSound = "sound_yzm_jp_boom.mp3",
    .cannonSound = "sound_yzm_jp_cannon_bomb.mp3",
    .star = "yzm_jp_star.png",
    .congratulations = "yzm_jp_cong.png",
    .bigPoolName = "yzm_jp_big_jp_name.png",
    .smallPoolName = "yzm_jp_lit_jp_name.png",
    .amountStrip = "yzm_jp_num.png",
    .ownHead = "yzm_jp_jp_head0.png",
    .otherHead = "yzm_jp_jp_head1.png",
    .rewardBackgrounds = {"yzm_reward_bg1.png", "yzm_reward_bg2.png"},
    .winEmblemPrefix = "yzm_win_f",
    .winRibbon = "yzm_win_ribbon.png",
    .fullBoardKeys = {"NotAll", "PropAll", "PeopleAll", "XiangNangAll", "ShaiZiAll", "ShanZiAll", "PiPaAll",
                      "JiuBeiAll", "RuiHuaAll", "JianNinAll", "WeiXiaoBaoAll", "BaoXiangAll"},
    .makeLabel = makeLabelOf<YZMJPLabel>,
    .makeBullet = makeBulletOf<YZMJPBullet>,
    .model = []() -> SlotData& { return *YZMDataMng::Get(); },
    .tipsDismissed = [] { return LocalSave::Get()->getYZMJPTips(); },
    .dismissTips = [] { LocalSave::Get()->setYZMJPTips(1); },
    .keepPools = keepPoolsOf<ntf_yzm_jackpot, ntf_yzm_got_jackpot>,
    .stopKeeping = stopKeepingOf<ntf_yzm_jackpot, ntf_yzm_got_jackpot>,
    .keepRewards = keepRewardsOf<ntf_yzm_got_rewards>,
    .stopKeepingRewards = stopKeeping<ntf_yzm_got_rewards>,
};
