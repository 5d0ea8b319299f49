// A seed fixes every result. Each test folds thousands of rounds into one number, so a changed table entry, a changed
// order of draws or a change of precision shows here. Rare results are made common, so that every path is taken.

#include "Rules/CarServer.h"
#include "Rules/FPServer.h"
#include "Rules/Fish2Server.h"
#include "Rules/Fish3Server.h"
#include "Rules/NLServer.h"
#include "Rules/NNPLaying.h"
#include "Rules/SHServer.h"
#include "Rules/SharkServer.h"
#include "Rules/YZMServer.h"
#include "rules/Bets.h"

#include <gmock/gmock.h>

namespace {

constexpr int kRounds = 4000;
constexpr int kFishBet = 1000;

// A running hash in which order counts: adding 1 and then 2 gives 1000005, adding 2 and then 1
// gives 2000007. An intended change to the rules or the draws therefore needs new expected
// numbers.
struct Fingerprint {
    uint64_t value = 0;

    // The fold takes the numbers from left to right, and negative ones wrap to 64 bits. The order
    // in which C++ evaluates the arguments themselves is not fixed, so two calls that draw must
    // not stand in one add().
    void add(auto... numbers) { ((value = value * 1000003 + static_cast<uint64_t>(numbers)), ...); }

    void addAll(const auto& numbers)
    {
        for (const auto number : numbers)
            add(number);
    }
};

int64_t linkedValue(int kind)
{
    // Bombs get a value of 20 bets, 20,000, as if other fish were caught with them.
    return Fish2::IsBomb(kind) ? 20 * kFishBet : 0;
}

// Plays one fixed script on any of the slot servers. The inputs turn with periods of 2, 3, 5 and
// 7, so a combination returns only after 210 rounds and the run covers them all about 19 times.
template <typename Server>
uint64_t slotFingerprint()
{
    constexpr int64_t kBet = 720;
    velk::Random random(8);
    Server server(random);
    server.initialize_1(0.9f, 1, 40, 30);
    Fingerprint print;
    for (int round = 0; round < kRounds; ++round) {
        // Every third round reports a payout of twice the 100,000 passed after it, the others
        // report none, so both sides of that comparison are played.
        const int64_t payout = round % 3 == 0 ? 200000 : 0;
        const auto [word, result] =
            round % 5 == 0 ? server.playRoboot(kBet, 0) : server.play(kBet, round % 2, round % 7, payout, 100000);
        print.add(word, result.win, result.fullKind, result.bonusCount);
        // Played in every round with whatever count the spin gave, zero included.
        const Slot::BonusGame game = server.playBonus(kBet, result.bonusCount);
        print.addAll(game.words);
        print.add(game.result.total);
    }
    return print.value;
}

} // namespace

TEST(DrawOrder, Cars)
{
    velk::Random random(1);
    CarPlaying::Server server(random);
    server.initialize_1(0.95f, 0.4f, 10, 20);
    Fingerprint print;
    for (int round = 0; round < kRounds; ++round) {
        // The pay number is fetched before the play, and a swap of the two calls could change
        // every later result.
        const unsigned payNo = server.getPayNo();
        const auto result = server.play(payNo, betsOfRound(round));
        print.add(result.kind);
        print.addAll(result.positions);
        // The client's play is handed no generator, so working out the wins here does not disturb
        // the sequence.
        print.add(result.value, Rules::sum(CarPlaying::Client::play(result, payNo, betsOfRound(round))));
    }
    EXPECT_EQ(print.value, 0x80a91e81ced460f1u);
}

TEST(DrawOrder, Forest)
{
    velk::Random random(2);
    FPPlaying::Server server(random);
    server.initialize_1(0.95f, 1, 1, 2);
    Fingerprint print;
    for (int round = 0; round < kRounds; ++round) {
        const unsigned payType = server.getPayNo();
        // The color seed is needed twice, to draw the word and to read the result back from it, so
        // it is kept for the round.
        const uint32_t seed = server.getColorNo();
        const uint32_t word = server.getResultNo(seed, payType, betsOfRound(round));
        print.add(word, Rules::sum(server.checkWin(server.getResult(word, seed), payType, betsOfRound(round), false)));
    }
    EXPECT_EQ(print.value, 0x9c12237b0ee7213eu);
}

TEST(DrawOrder, NineLights)
{
    velk::Random random(3);
    NLPlaying::Server server(random);
    server.initialize_1(0.9f, 1, 1, 8);
    Fingerprint print;
    for (int round = 0; round < kRounds; ++round) {
        const unsigned payType = server.getNewPayType();
        // The server's result is then settled as for a single player, so the number covers the
        // lights and the wins.
        const auto result = server.play(betsOfRound(round), payType);
        const auto wins = server.playEachPlayer(result, betsOfRound(round), payType, false);
        print.add(result.pos, result.special, result.pos2, result.extra, wins.total());
    }
    EXPECT_EQ(print.value, 0xa5e886e24f628c5fu);
}

TEST(DrawOrder, Shark)
{
    velk::Random random(4);
    SharkPlaying::Server server(random);
    server.initialize_1(0.9f, 1, 5, 2);
    Fingerprint print;
    for (int round = 0; round < kRounds; ++round) {
        // The pay type, the personal times and the play follow each other in a fixed order, which
        // is part of what the number records.
        const uint8_t payType = server.getNewPayType();
        const int jpTimes = server.getPersonalJPTimes();
        const auto result = server.play(betsOfRound(round), payType);
        const auto win = server.playEachPlayer(result, betsOfRound(round), payType, jpTimes, false);
        print.add(result.endLamp, result.sharkLamp, win.totalWin);
    }
    EXPECT_EQ(print.value, 0xbd439cbabe04a657u);
}

TEST(DrawOrder, Cow)
{
    // The deck is static, and an earlier test in the same run may have left it in another order.
    // Emptying it gives the same start whichever tests ran before.
    NNPLaying::sDeck.clear();
    velk::Random random(5);
    NNPLaying::Server server(random);
    server.init(50, 1000);
    Fingerprint print;
    // The jackpot is added right after init(), before a deal can change it.
    print.add(server.jackpot());
    for (int round = 0; round < kRounds; ++round)
        print.addAll(round % 2 == 0 ? server.play() : server.playTestJP());
    EXPECT_EQ(print.value, 0xd9886375fa7c419du);
}

TEST(DrawOrder, FishingWithLuck)
{
    velk::Random random(6);
    Fish2Playing::Fish2Server server(random);
    server.initialize_1(0.95f, 0.5f, 20, 0.6f, 10, 20, 50);
    Fish2Playing::PlayerState state;
    std::set<unsigned> settled;
    int64_t payout = 0;
    Fingerprint print;
    for (int shot = 0; shot < kRounds; ++shot) {
        // The kinds take turns, and each shot has its own id, so no shot is turned away because
        // its fish was already settled.
        const int kind = shot % Fish2::kKindCount;
        const auto hit =
            server.play(shot, kind, kFishBet, linkedValue(kind), {}, payout, shot * kFishBet, settled, state);
        // Wins feed the payout of the next shots. One changed win can thus alter the luck of those
        // that follow.
        payout += hit.win;
        print.add(hit.flag, hit.win);
    }
    EXPECT_EQ(print.value, 0x73efd0f185a23352u);
}

TEST(DrawOrder, FishingWithModes)
{
    velk::Random random(7);
    Fish3Playing::Fish3Server server(random);
    server.initialize_1(0.95f, 5, 10);
    int mode = 0;
    std::set<unsigned> settled;
    int64_t payout = 0;
    Fingerprint print;
    for (int shot = 0; shot < kRounds; ++shot) {
        const int kind = shot % Fish2::kKindCount;
        // shot / 100 climbs from 0 to 39 over the run while shot % 7 goes round, so the two vary
        // independently.
        const auto hit = server.play(shot, kind, kFishBet, linkedValue(kind), {}, payout, shot * kFishBet, mode,
                                     settled, shot / 100, 0, shot % 7);
        payout += hit.win;
        // The mode is part of the number as well, so a change of mode shows even where no win
        // differs.
        print.add(hit.flag, hit.win, mode);
    }
    EXPECT_EQ(print.value, 0x32c4881d05f2e0e3u);
}

TEST(DrawOrder, Slots)
{
    // Each call builds its own generator from the same seed, so a change in one server leaves the
    // other two numbers alone.
    EXPECT_EQ(slotFingerprint<SHPlaying::Server>(), 0x1b857429ea70153au);
    EXPECT_EQ(slotFingerprint<YZMPlaying::Server>(), 0x51df5e1d890e6b8du);
    EXPECT_EQ(slotFingerprint<YZMPlaying::Server33>(), 0x0d04b5e5cd78c88eu);
}

TEST(DrawOrder, SlotPools)
{
    constexpr int64_t kBet = 7200;
    constexpr int64_t kStake = 1000000;
    // The five pools share one generator. A pool that draws once more or once less shifts the
    // draws of those after it, so their order within a spin must stay.
    velk::Random random(9);
    SHPlaying::BigJP marginBig(random);
    SHPlaying::LitJP marginSmall(random);
    YZMPlaying::BigJP big(random);
    YZMPlaying::LitJP certain(random);
    YZMPlaying::LitJP chancy(random);
    marginBig.init(72, 50, 0);
    marginSmall.init(72, 0, 50, 0);
    big.init(72, 50, 0);
    // This pool and the next are played with the same inputs and differ only in the second
    // argument here.
    certain.init(72, 0, 50, 0);
    chancy.init(72, 1, 50, 0);

    Fingerprint print;
    for (int spin = 0; spin < kRounds; ++spin) {
        const int level = spin % 7;
        // Runs from 800,000 to 1,280,000 in 13 steps against a stake of 1,000,000, so the ratio
        // passes from below 1 to above it.
        const int64_t payout = 800000 + spin % 13 * 40000;
        const bool forced = spin % 11 == 0;
        // collect() is called only after play() reported a hit, and a miss adds 0. The forced flag
        // goes to the first two pools alone.
        print.add(marginBig.play(kBet, level, 0, payout, kStake, forced) ? marginBig.collect() : 0);
        print.add(marginSmall.play(kBet, 0, payout, kStake, forced) ? marginSmall.collect() : 0);
        print.add(big.play(kBet, 0, level, payout, kStake) ? big.collect() : 0);
        print.add(certain.play(kBet, level, payout, kStake) ? certain.collect() : 0);
        print.add(chancy.play(kBet, level, payout, kStake) ? chancy.collect() : 0);
    }
    EXPECT_EQ(print.value, 0xea73c372effde746u);
}
