/// What each game gives back for every unit bet, over a long seeded run. Every draw that has a target aims at 0.9.

#include "Benchmarks.h"
#include "Measure.h"

#include "Rules/CarServer.h"
#include "Rules/FPServer.h"
#include "Rules/Fish2Server.h"
#include "Rules/Fish3Server.h"
#include "Rules/NLServer.h"
#include "Rules/NNPLaying.h"
#include "Rules/SHServer.h"
#include "Rules/SharkServer.h"
#include "Rules/YZMServer.h"

#include <string>

namespace bench {

namespace {

constexpr uint32_t kSeed = 2024;
constexpr int kRounds = 2'000'000;
constexpr float kTarget = 0.9f;
constexpr int kBet = 720;
constexpr int kCowFeeRate = 50;
constexpr int kVeteranGrade = 20;

struct Totals {
    int64_t payout = 0;
    int64_t stake = 0;

    void add(int64_t won, int64_t bet)
    {
        payout += won;
        stake += bet;
    }

    double rate() const { return static_cast<double>(payout) / static_cast<double>(stake); }
};

using Bettors = Rules::AreaAmounts (*)(velk::Random&);

/// A full room, with uneven bets on every area.
Rules::AreaAmounts crowd(velk::Random& random)
{
    Rules::AreaAmounts bets{};
    for (int64_t& bet : bets)
        bet = Rules::drawIn(random, {1, kBet});
    return bets;
}

/// One player alone, on one area a round.
Rules::AreaAmounts loner(velk::Random& random)
{
    Rules::AreaAmounts bets{};
    bets[Rules::drawBelow(random, Rules::kAreaCount)] = kBet;
    return bets;
}

/// `playRound` takes the bets and returns what they win.
double wheelReturn(velk::Random& random, Bettors bettors, const auto& playRound)
{
    Totals totals;
    for (int round = 0; round < kRounds; ++round) {
        const Rules::AreaAmounts bets = bettors(random);
        totals.add(playRound(bets), Rules::sum(bets));
    }
    return totals.rate();
}

double cars(Bettors bettors)
{
    velk::Random random(kSeed);
    CarPlaying::Server server(random);
    server.initialize_1(kTarget, 0.1f, 1, 1);
    return wheelReturn(random, bettors, [&](const auto& bets) {
        const unsigned payNo = server.getPayNo();
        return Rules::sum(CarPlaying::Common::checkWin(server.play(payNo, bets), payNo, bets, false));
    });
}

double forest(Bettors bettors)
{
    velk::Random random(kSeed);
    FPPlaying::Server server(random);
    server.initialize_1(kTarget, 1, 1, 1);
    return wheelReturn(random, bettors, [&](const auto& bets) {
        const unsigned payType = server.getPayNo();
        const uint32_t seed = server.getColorNo();
        const auto result = FPPlaying::Server::getResult(server.getResultNo(seed, payType, bets), seed);
        return Rules::sum(server.checkWin(result, payType, bets, false));
    });
}

/// Its ordinary draw pays far too little, and only lotuses make up for that.
template <int LotusFactor>
double nineLights(Bettors bettors)
{
    velk::Random random(kSeed);
    NLPlaying::Server server(random);
    server.initialize_1(kTarget, 1, 1, LotusFactor);
    return wheelReturn(random, bettors, [&](const auto& bets) {
        const auto payType = static_cast<uint8_t>(server.getNewPayType());
        return server.playEachPlayer(server.play(bets, payType), bets, payType, false).total();
    });
}

double shark(Bettors bettors)
{
    velk::Random random(kSeed);
    SharkPlaying::Server server(random);
    server.initialize_1(kTarget, 1, 1, 1);
    return wheelReturn(random, bettors, [&](const auto& bets) {
        const uint8_t payType = server.getNewPayType();
        const auto jpTimes = static_cast<uint8_t>(server.getPersonalJPTimes());
        return server.playEachPlayer(server.play(bets, payType), bets, payType, jpTimes, false).totalWin;
    });
}

/// One area a round, after the fee and without the jackpot.
double cow()
{
    velk::Random random(kSeed);
    NNPLaying::Server server(random);
    server.init(kCowFeeRate, 0);
    Totals totals;
    for (int round = 0; round < kRounds; ++round) {
        const auto win = server.getWin(NNPLaying::Server::getResult(server.play()), {kBet});
        totals.add(kBet + win.total - win.fee, kBet);
    }
    return totals.rate();
}

/// Hits on each normal kind in turn. `settle` takes the fish's id and kind and the totals so far.
double fishingReturn(const auto& settle)
{
    Totals totals;
    for (unsigned id = 0; id < kRounds; ++id)
        totals.add(settle(id, static_cast<int>(id % Fish2::kHalfScreenBomb), totals).win, kBet);
    return totals.rate();
}

double fishingWithLuck()
{
    velk::Random random(kSeed);
    Fish2Playing::Fish2Server server(random);
    server.initialize_1(kTarget, 0.2f, 1, 1, 20, 20, 200);
    Fish2Playing::PlayerState state;
    std::set<unsigned> settled;
    return fishingReturn([&](unsigned id, int kind, Totals totals) {
        return server.play(id, kind, kBet, 0, {}, totals.payout, totals.stake, settled, state);
    });
}

double fishingWithModes()
{
    velk::Random random(kSeed);
    Fish3Playing::Fish3Server server(random);
    server.initialize_1(kTarget, 0.1f, 1);
    int mode = Fish3Playing::kTight;
    std::set<unsigned> settled;
    return fishingReturn([&](unsigned id, int kind, Totals totals) {
        return server.play(id, kind, kBet, 0, {}, totals.payout, totals.stake, mode, settled, kVeteranGrade, 0, 0);
    });
}

/// With the bonus games and without the jackpot pools.
template <typename Server>
double slot(int level)
{
    velk::Random random(kSeed);
    Server server(random);
    Totals totals;
    for (int round = 0; round < kRounds; ++round) {
        const auto result = server.play(kBet, true, level, totals.payout, totals.stake).result;
        totals.add(result.win + server.playBonus(kBet, result.bonusCount).result.total, kBet);
    }
    return totals.rate();
}

void reportWheel(const std::string& name, double (*play)(Bettors))
{
    report(name, play(crowd));
    report(name + "_alone", play(loner));
}

void reportSlot(const std::string& name, double (*play)(int level))
{
    report(name, play(0));
    report(name + "_top_level", play(Slot::kLevelCount - 1));
}

} // namespace

void returns()
{
    reportWheel("return_cars", cars);
    reportWheel("return_forest", forest);
    reportWheel("return_nine_lights", nineLights<1>);
    reportWheel("return_nine_lights_lotus_x4", nineLights<4>);
    reportWheel("return_shark", shark);
    report("return_cow", cow());
    report("return_fishing_luck", fishingWithLuck());
    report("return_fishing_modes", fishingWithModes());
    reportSlot("return_water_margin", slot<SHPlaying::Server>);
    reportSlot("return_three_board_3x5", slot<YZMPlaying::Server>);
    reportSlot("return_three_board_3x3", slot<YZMPlaying::Server33>);
}

} // namespace bench
