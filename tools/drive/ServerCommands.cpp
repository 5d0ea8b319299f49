#include "Commands.h"
#include "Peer.h"
#include "ServerWords.h"

#include "Data/BagMng.h"
#include "Data/CPlayerDetailInfo.h"
#include "Data/DataMng.h"
#include "Data/RedPkgMng.h"
#include "GameCars/GCRoundLight.h"
#include "GameCow/DNBetArea.h"
#include "GameCow/DNCards.h"
#include "GameCow/DNNumber.h"
#include "GameForest/FPMiddlePointer.h"
#include "GameForest/FPOuterRider.h"
#include "GameNineLights/NLRoundLight.h"
#include "GameShark/GSBetLayer.h"
#include "GameShark/GSCoinPanel.h"
#include "GameShark/GSMarryNode.h"
#include "GameShark/SharkDataMng.h"
#include "GameSlots/SlotBoard.h"
#include "Part/ActiveNumber.h"
#include "Part/GlowNumber.h"
#include "Protocol/ChatMessages.h"
#include "Protocol/CoreMessages.h"
#include "Protocol/CowMessages.h"
#include "Protocol/FriendMessages.h"
#include "Protocol/GameLib.h"
#include "Protocol/ItemMessages.h"
#include "Protocol/LobbyMessages.h"
#include "Rules/CarServer.h"
#include "Rules/CowDeals.h"
#include "Rules/FPPlaying.h"
#include "Rules/SharkServer.h"
#include "Sight.h"
#include "engine/Sprite.h"
#include "server/games/Room.h"
#include "server/games/RoundRoom.h"
#include "server/games/SharkGame.h"
#include "server/games/SlotRoom.h"
#include "server/hall/Chat.h"
#include "server/hall/Envelopes.h"
#include "server/hall/Grants.h"
#include "server/hall/Hall.h"
#include "server/hall/Likes.h"
#include "server/hall/Post.h"
#include "server/hall/Prayers.h"
#include "server/handlers/Handlers.h"
#include "server/tables/Rewards.h"
#include "velk_engine2dx/Loaders.h"

using server::Gate;
using server::Player;

namespace drive {
namespace {

const Names<uint16_t> kItems = {
    {"score", kItemScore},     {"exp", kItemExp},  {"vip-exp", kItemVipExp},       {"points", kItemAchievementPoints},
    {"tickets", kItemTickets}, {"keys", kItemKey}, {"month-card", kItemMonthCard},
};

const Names<int> kCarResults = {
    {"single", CarPlaying::kSingle},      {"bonus", CarPlaying::kSingleWithBonus},   {"one-car", CarPlaying::kOneCar},
    {"one-color", CarPlaying::kOneColor}, {"all-at-value", CarPlaying::kAllAtValue}, {"scatter", CarPlaying::kScatter},
    {"train", CarPlaying::kTrain},        {"all-at-pay", CarPlaying::kAllAtPay},
};

const Names<int> kForestResults = {
    {"normal", FPPlaying::kNormal},
    {"one-beast", FPPlaying::kOneBeast},
    {"one-colour", FPPlaying::kOneColor},
    {"double", FPPlaying::kDouble},
};

const Names<int> kSharkResults = {
    {"plain", SharkPlaying::kPlain},
    {"silver", SharkPlaying::kWithSilverShark},
    {"golden", SharkPlaying::kWithGoldenShark},
};

const Names<int> kCowResults = {
    {"plain", NNPLaying::kAnyDeal},
    {"banker", NNPLaying::kBankerSweeps},
    {"sweep", NNPLaying::kHandsSweep},
    {"jackpot", NNPLaying::kJackpotDeal},
};

/// The games whose results have names besides their numbers.
const std::map<GameKind, const Names<int>*> kResultNames = {
    {kGameCars, &kCarResults}, {kGameShark, &kSharkResults}, {kGameCow, &kCowResults}, {kGameForest, &kForestResults}};

const Names<Gate::Downloads> kDownloads = {
    {"serve", Gate::Downloads::Serve}, {"fail", Gate::Downloads::Fail}, {"hold", Gate::Downloads::Hold}};

const Names<server::Mangling::Kind> kManglings = {
    {"off", server::Mangling::Kind::None},      {"truncate", server::Mangling::Kind::Truncate},
    {"garble", server::Mangling::Kind::Garble}, {"extreme", server::Mangling::Kind::Extreme},
    {"repeat", server::Mangling::Kind::Repeat}, {"reorder", server::Mangling::Kind::Reorder},
    {"mixed", server::Mangling::Kind::Mixed},
};

uint16_t itemId(Words& words)
{
    return words.nextIsNumber() ? uint16_t(words.number()) : choose(words, kItems);
}

void grant(Session& session, Words& words)
{
    const ItemPair item{itemId(words), int64_t(words.number())};
    withPlayer(session, [item](Player& player) { server::grant(player, item); });
}

void setScore(Session& session, Words& words)
{
    const auto score = int64_t(words.number());
    withPlayer(session, [score](Player& player) {
        server::grant(player, {kItemScore, score - player.account().score});
    });
}

void raiseLevel(Session& session, Words& words)
{
    const auto target = int(words.number());
    withPlayer(session, [target](Player& player) {
        int64_t missing = -player.account().exp;
        for (auto level = int(player.account().level); level < target; ++level)
            missing += getExpNeedForLevel(level);
        server::grant(player, {kItemExp, std::max<int64_t>(missing, 0)});
    });
}

void raiseVip(Session& session, Words& words)
{
    const auto level = size_t(words.number());
    withPlayer(session, [level](Player& player) {
        const int64_t needed = server::tables::vipLevels(player.account().currency).at(level).vipExpNeeded;
        server::grant(player, {kItemVipExp, std::max<int64_t>(needed - player.account().vipExp, 0)});
    });
}

template <class Notice>
void send(Player& player, const std::function<void(Notice&)>& fill)
{
    Notice notice;
    fill(notice);
    player.send(notice);
}

void pushAlert(Player& player, Words& words)
{
    send<ntf_interrupt_client>(player, [&](auto& notice) {
        notice.text = words.word();
        notice.kind = words.accept("restart") ? notice.kOffersRestart : notice.kPlain;
    });
}

void pushBox(Player& player, Words& words)
{
    send<ntf_message_box>(player, [&](auto& notice) {
        notice.title = words.word();
        notice.text = words.word();
    });
}

/// A script has no way to write the double quotes that JSON needs, so single ones stand for them.
std::string jsonWord(Words& words)
{
    std::string text = words.word();
    std::ranges::replace(text, '\'', '"');
    return text;
}

void pushMarquee(Player& player, Words& words)
{
    send<ntf_marquee_msg>(player, [&](auto& notice) { notice.text = jsonWord(words); });
}

/// A line of the house in the world channel, which the chat names as the system's.
void pushChat(Player& player, Words& words)
{
    send<ntf_chat>(player, [&](auto& notice) {
        notice.channel = kChannelWorld;
        notice.text = words.word();
    });
}

void pushTop(Player& player, Words& words)
{
    send<ntf_top>(player, [&](auto& notice) {
        notice.kind = uint8_t(words.number());
        while (!words.empty())
            notice.arguments.push_back(words.word());
    });
}

void pushDrop(Player& player, Words& words)
{
    const ItemPair item{itemId(words), int64_t(words.number())};
    send<ntf_item_dropped>(player, [item](auto& notice) { notice.item = item; });
    server::grant(player, item);
}

/// `push deal N`: a result of the cow game with a deal of N cards, numbered from 0, whatever the round is doing.
void pushDeal(Player& player, Words& words)
{
    constexpr uint16_t kSeconds = NNPLaying::kResultSeconds;
    const auto count = size_t(words.number());
    send<ntf_cow_game_status>(player, [count](auto& status) {
        status.phase = kPhaseResult;
        status.secondsLeft = kSeconds;
        for (size_t card = 0; card < count; ++card)
            status.cards.push_back(uint8_t(card % NNPLaying::kDeckSize));
    });
}

/// A mail from the house with an item to collect.
void pushMail(Player& player, Words& words)
{
    constexpr server::Text kSender{"Game Hall", "游戏大厅"};
    constexpr server::Text kTitle{"A gift for you", "送给您的礼物"};
    constexpr server::Text kText{"Thank you for playing! Collect your gift below.", "感谢您的支持！请领取下方的礼物。"};
    const server::Edition edition = player.edition.value_or(server::Edition::Overseas);
    const ItemPair item{itemId(words), int64_t(words.number())};
    if (!server::post(player.hall(), {.owner = player.id(),
                                      .senderName = kSender.in(edition),
                                      .title = kTitle.in(edition),
                                      .text = kText.in(edition),
                                      .item = item}))
        throw Failure("the player's mailbox has no room even for the house's mail");
}

void pushActivity(Player& player, Words&)
{
    ntf_activity_status_changed notice;
    player.send(notice);
}

/// A welfare gift of the server's table, the first unless a number names another.
void pushGift(Player& player, Words& words)
{
    const auto giftId = uint16_t(words.numberOr(1));
    if (!server::offerWelfareGift(player, giftId))
        throw Failure("the server has no welfare gift " + std::to_string(giftId));
}

void push(Session& session, Words& words)
{
    static const Names<void (*)(Player&, Words&)> pushes = {
        {"alert", pushAlert}, {"box", pushBox},   {"marquee", pushMarquee},   {"top", pushTop},
        {"drop", pushDrop},   {"gift", pushGift}, {"activity", pushActivity}, {"mail", pushMail},
        {"deal", pushDeal},   {"chat", pushChat},
    };
    withPlayer(session, [&](Player& player) { choose(words, pushes)(player, words); });
}

/// A robot of the player's room, or else of the first car room, which has robots once anyone has been in it.
server::Account someRobot(Player& player)
{
    for (const server::Room* room : {player.room(), player.hall().findRoom(kGameCars, 0)}) {
        if (room && !room->robots().empty())
            return room->robots().front();
    }
    throw Failure("there is no robot: enter a room first");
}

void robotWrites(Player& player, Words&)
{
    server::answerAsRobot(player.hall(), someRobot(player).id, player);
}

/// As a player would ask; a robot's request waits like theirs.
void robotAsks(Player& player, Words&)
{
    const uint32_t robot = someRobot(player).id;
    player.hall().storage().friends().ask(robot, player.id(), server::today());
    ntf_friend_modified notice;
    notice.change = ntf_friend_modified::kApplied;
    notice.playerId = robot;
    player.send(notice);
}

void robotLikes(Player& player, Words&)
{
    if (!server::like(player.hall(), someRobot(player).detail().card, player.id()))
        throw Failure("that robot has liked the player today already");
}

void robotPrays(Player& player, Words&)
{
    const res_pray_joss outcome = server::pray(player.hall(), someRobot(player).detail().card, player.id());
    if (outcome.result != kResultOk)
        throw Failure("the player's joss still burns for " + std::to_string(outcome.waitSeconds) + " s");
}

/// `robot chat [TEXT]`: a robot says the line in the world channel.
void robotChats(Player& player, Words& words)
{
    const std::string text = words.empty() ? "Good luck, everyone!" : words.word();
    server::say(player.hall(), someRobot(player).detail().card, server::ChatChannel::World, text, nullptr);
}

/// `robot envelope [KIND]`: a robot sends the first envelope of that kind, common by default, to the world channel.
void robotSendsEnvelope(Player& player, Words& words)
{
    const server::Account robot = someRobot(player);
    const auto kind = uint8_t(words.numberOr(kEnvelopeCommon));
    const server::EnvelopeKind* rules = server::envelopeKindOf(kind);
    const auto& table = server::tables::redEnvelopes();
    const auto first = std::ranges::find(table, kind, &RedPkgConfigInfo::kind);
    if (!rules || first == table.end())
        throw Failure("there is no envelope of kind " + std::to_string(kind));
    server::sendEnvelope(player.hall(), robot.detail().card, *rules, first->score, server::ChatChannel::World, nullptr);
}

/// `robot grab`: a robot takes a share of the newest envelope that has one left, as a player would.
void robotGrabs(Player& player, Words&)
{
    const uint32_t robot = someRobot(player).id;
    server::Envelope* envelope = player.hall().envelopes().newestNotOf(robot);
    if (!envelope || envelope->hasGrabbed(robot))
        throw Failure("there is no envelope left for the robot to grab");
    player.hall().envelopes().grab(*envelope, robot);
}

/// `result SLOT plain|bonus|full KIND|refuse CODE`: a plain spin has a line win, and a full board of kind 0 draws one.
server::Controls::SlotForce slotForce(Words& words)
{
    using Force = server::Controls::SlotForce;
    static const Names<Force::Kind> kinds = {{"plain", Force::Plain},
                                             {"blank", Force::Blank},
                                             {"bonus", Force::Bonus},
                                             {"full", Force::Full},
                                             {"refuse", Force::Refuse}};
    const Force::Kind kind = choose(words, kinds);
    const bool hasDetail = kind == Force::Full || kind == Force::Refuse;
    return {kind, hasDetail ? int(words.number()) : 0};
}

/// `result SLOT jackpot big|small1|small2`: the next spin wins that pool.
SlotJackpotKind slotJackpot(Words& words)
{
    return choose<SlotJackpotKind>(
        words, {{"big", kJackpotBig}, {"small1", kJackpotFirstSmall}, {"small2", kJackpotSecondSmall}});
}

void forceResult(Session& session, Words& words)
{
    const GameKind game = choose(words, kGames);
    if (isSlot(game) && words.accept("jackpot")) {
        session.server().controls().forcedJackpots[game].push_back(slotJackpot(words));
        return;
    }
    if (isSlot(game)) {
        session.server().controls().forcedSpins[game].push_back(slotForce(words));
        return;
    }
    const auto names = kResultNames.find(game);
    const int kind =
        names != kResultNames.end() && !words.nextIsNumber() ? choose(words, *names->second) : int(words.number());
    session.server().controls().forcedResults[game].push_back(kind);
}

/// `collection GAME C0 ... C11 [opened]`: the player's counts of each kind of full board, and whether the special
/// room has been opened.
void setCollection(Session& session, Words& words)
{
    const GameKind game = choose(words, kGames);
    SameWinInfo collection;
    for (auto& count : collection.counts)
        count = uint16_t(words.number());
    collection.allOpened = words.accept("opened") ? 1 : 0;
    withPlayer(session, [&](Player& player) { server::SlotRoom::setCollection(player, game, collection); });
}

/// `robot write|ask|like|pray|chat|envelope|grab`: a robot of the player's room, or else of the first car room, writes
/// to the player, asks for friendship, likes the player, prays at the player's shrine, speaks in the chat, sends a red
/// envelope or grabs one; `robot jackpot|reward`: the next robot to spin in a slot room that somebody watches wins the
/// big pool, or a bonus game.
void robot(Session& session, Words& words)
{
    using Win = server::Controls::RobotWin;
    for (const auto& [name, win] : {std::pair{"jackpot", Win::Jackpot}, std::pair{"reward", Win::Reward}}) {
        if (words.accept(name)) {
            session.server().controls().forcedRobotWins.push_back(win);
            return;
        }
    }
    static const Names<void (*)(Player&, Words&)> acts = {{"write", robotWrites},
                                                          {"ask", robotAsks},
                                                          {"like", robotLikes},
                                                          {"pray", robotPrays},
                                                          {"chat", robotChats},
                                                          {"grab", robotGrabs},
                                                          {"envelope", robotSendsEnvelope}};
    withPlayer(session, [&](Player& player) { choose(words, acts)(player, words); });
}

/// Takes the place of what was forced before.
Command forceHits(bool caught)
{
    return [caught](Session& session, Words& words) {
        session.server().controls().forcedCatches.assign(size_t(words.numberOr(1)), caught);
    };
}

Command switchGame(server::Controls::Games server::Controls::*games, bool on)
{
    return [=](Session& session, Words& words) { (session.server().controls().*games)[choose(words, kGames)] = on; };
}

void setConfig(Session& session, Words& words)
{
    const std::string key = words.word();
    session.server().gate().setConfig(key, words.empty() ? std::nullopt : std::optional(jsonWord(words)));
}

void switchGate(Session& session, Words& words)
{
    session.server().gate().setDown(choose<bool>(words, {{"down", true}, {"up", false}}));
}

void switchVersion(Session& session, Words& words)
{
    session.server().controls().refuseVersion = choose<bool>(words, {{"refuse", true}, {"accept", false}});
}

void switchCards(Session& session, Words& words)
{
    session.server().controls().refuseCards = choose<bool>(words, {{"refuse", true}, {"serve", false}});
}

/// `places N`: the server starts again with that many places for connections, so that a script can fill it.
void setPlaces(Session& session, Words& words)
{
    server::Limits limits = session.server().limits();
    limits.connections = size_t(words.number());
    session.server().restart(limits);
}

void switchDownloads(Session& session, Words& words)
{
    const Gate::Downloads downloads = choose(words, kDownloads);
    session.server().gate().setDownloads(downloads);
    session.setDownloadsHeld(downloads == Gate::Downloads::Hold);
}

/// The server's side of the player's score: the balance, and what of it is at stake on a coming draw.
struct Books {
    std::optional<int64_t> balance;
    /// None while a result with a share of theirs is being shown.
    std::optional<int64_t> stake = 0;
};

Books booksOnServer(Session& session)
{
    Books books;
    if (session.hasServer() && session.server().isRunning()) {
        session.server().withHall([&](server::Hall& hall) {
            for (const Player* player : hall.playersOnline()) {
                books.balance = player->account().score;
                books.stake = player->room() ? player->room()->stakeOf(*player) : 0;
            }
        });
    }
    return books;
}

/// The screen shows the balance less the player's bets on the coming draw. While a result that the player has a share
/// in is being shown the two pass each other, so the comparison waits for the next round, and then for the screen to
/// have caught up with it: a screen that is still paying out the last result joins the next round late, and its bets,
/// placed again by themselves, reach the server a pump after that.
void expectAgreement(Session& session, Words&)
{
    constexpr double kLongestResult = 60;
    constexpr double kCatchingUp = 5;
    if (!session.waitUntil([&] { return booksOnServer(session).stake.has_value(); }, kLongestResult))
        throw Failure("a round's result has been showing for a minute");

    const auto shown = [] { return DataMng::Get()->self->getScoreShow(); };
    const auto booked = [&](const Books& books) { return books.balance.value_or(-1) - books.stake.value_or(0); };
    if (session.waitUntil([&] { return shown() == booked(booksOnServer(session)); }, kCatchingUp))
        return;
    const Books books = booksOnServer(session);
    const int64_t stake = books.stake.value_or(0);
    throw Failure("the client shows " + std::to_string(shown()) + " and the server has " +
                  std::to_string(books.balance.value_or(-1)) +
                  (stake ? ", " + std::to_string(stake) + " of it at stake" : ""));
}

/// `banked N`: the server keeps N in the player's bank, and the client has been told so.
void expectBanked(Session& session, Words& words)
{
    constexpr double kCatchingUp = 5;
    const auto wanted = int64_t(words.number());
    int64_t banked = -1;
    const auto agreed = [&] {
        withPlayer(session, [&](Player& player) { banked = player.counter(server::kBankBalance); });
        return banked == wanted && DataMng::Get()->self->bankDeposit == wanted;
    };
    if (!session.waitUntil(agreed, kCatchingUp))
        throw Failure("the server's bank holds " + std::to_string(banked) + " and the client's " +
                      std::to_string(DataMng::Get()->self->bankDeposit) + ", not " + std::to_string(wanted));
}

/// `holds N`: the server keeps N as the player's score, and the client's own record says so.
void expectHeld(Session& session, Words& words)
{
    constexpr double kCatchingUp = 5;
    const auto wanted = int64_t(words.number());
    int64_t held = -1;
    const auto agreed = [&] {
        held = booksOnServer(session).balance.value_or(-1);
        return held == wanted && DataMng::Get()->self->score == wanted;
    };
    if (!session.waitUntil(agreed, kCatchingUp))
        throw Failure("the server holds " + std::to_string(held) + " and the client " +
                      std::to_string(DataMng::Get()->self->score) + ", not " + std::to_string(wanted));
}

/// `grabbed N`: the newest envelope has N grabbers on the server, and the client's record lists them with their
/// amounts, in the same order.
void expectGrabbed(Session& session, Words& words)
{
    const auto wanted = size_t(words.number());
    std::vector<server::Envelope::Share> taken;
    uint64_t id = 0;
    withPlayer(session, [&](Player& player) {
        const server::Envelope* newest = player.hall().envelopes().newest();
        if (!newest)
            throw Failure("no envelope has been sent");
        id = newest->id;
        taken = newest->taken;
    });
    if (taken.size() != wanted)
        throw Failure("the server has " + std::to_string(taken.size()) + " grabbers, not " + std::to_string(wanted));
    const auto& listed = DataMng::Get()->redPkgs().getRecord(id).grabbers;
    const bool same = std::ranges::equal(listed, taken, [](const auto& shown, const server::Envelope::Share& share) {
        return shown.uid == share.grabber && shown.amount == share.amount;
    });
    if (!same)
        throw Failure("the client lists " + std::to_string(listed.size()) + " grabbers, not the server's");
}

/// `phone DIGITS`: the server keeps that mobile number for the player's prizes.
void expectPhone(Session& session, Words& words)
{
    const std::string wanted = words.word();
    std::string stored;
    withPlayer(session,
               [&](Player& player) { stored = player.hall().storage().tickets().deliveryOf(player.id()).phone; });
    if (stored != wanted)
        throw Failure("the server keeps the number \"" + stored + "\", not \"" + wanted + "\"");
}

/// `bagged ITEM N`: the server keeps N of the item in the player's bag, and so does the client's bag.
void expectBagged(Session& session, Words& words)
{
    constexpr double kCatchingUp = 5;
    const auto item = uint16_t(words.number());
    const auto wanted = int64_t(words.number());
    int64_t stored = -1;
    const auto shown = [item] {
        const BagMng& bag = DataMng::Get()->bag();
        const auto entry = std::ranges::find(bag.items, int(item), &CItemPair::id);
        return entry == bag.items.end() ? 0 : entry->count;
    };
    const auto agreed = [&] {
        withPlayer(session, [&](Player& player) { stored = player.counter(server::bagCounter(item)); });
        return stored == wanted && shown() == wanted;
    };
    if (!session.waitUntil(agreed, kCatchingUp))
        throw Failure("the server's bag holds " + std::to_string(stored) + " and the client's " +
                      std::to_string(shown()) + ", not " + std::to_string(wanted));
}

server::Controls::RoundRecord lastRound(Session& session, GameKind game)
{
    server::Controls::RoundRecord record;
    session.server().withHall([&](server::Hall& hall) { record = hall.controls().lastRounds[game]; });
    return record;
}

/// The ring places of the car wheel whose lamps show their lit look.
std::vector<int> litCarLamps()
{
    // What the lit pictures of a lamp have in their names, whatever the lamp's colour.
    constexpr std::string_view kLitLook = "_round_on";
    std::vector<int> lit;
    for (engine::Node* node : findVisible([](engine::Node& node) { return dynamic_cast<GCRoundLight*>(&node); })) {
        const auto& parts = node->children();
        const std::string* look = parts.empty() ? nullptr : imageOf(*parts.front());
        if (look && look->find(kLitLook) != std::string::npos)
            lit.push_back(static_cast<GCRoundLight*>(node)->ringPosition());
    }
    return lit;
}

/// The cells of the nine-lights ring whose light shows.
std::vector<int> litCells()
{
    std::vector<int> lit;
    for (engine::Node* node : findVisible([](engine::Node& node) { return dynamic_cast<NLRoundLight*>(&node); })) {
        const auto& cell = static_cast<NLRoundLight&>(*node);
        if (cell.overlay()->isVisible() && cell.overlay()->opacity() > 0)
            lit.push_back(cell.cell());
    }
    return lit;
}

/// The lamps of the gold shark's ring that show their lit look.
std::vector<int> litSharkLamps()
{
    constexpr std::string_view kLitLook = "_round_m_";
    std::vector<int> lit;
    for (engine::Node* node : findVisible([](engine::Node& node) { return dynamic_cast<GSMarryNode*>(&node); })) {
        const auto& parts = node->children();
        const std::string* look = parts.empty() ? nullptr : imageOf(*parts.front());
        if (look && look->find(kLitLook) != std::string::npos)
            lit.push_back(static_cast<GSMarryNode*>(node)->lamp());
    }
    return lit;
}

/// `drew cow`: every hand on the table shows its five cards of the server's last deal face up, and the banner of its
/// value against the banker's.
void expectCowDeal(const std::vector<int>& deal)
{
    const NNPLaying::Cards cards(deal.begin(), deal.end());
    if (!NNPLaying::isValid(cards))
        throw Failure("the server's last deal is not one of 25 cards");
    const NNPLaying::Res result = NNPLaying::Server::getResult(cards);
    const auto hands = findVisible([](engine::Node& node) { return dynamic_cast<DNCards*>(&node); });
    if (hands.size() != NNPLaying::kAreaCount + 1)
        throw Failure(std::to_string(hands.size()) + " hands are on the table");
    for (engine::Node* node : hands) {
        const auto& hand = static_cast<DNCards&>(*node);
        const bool isBanker = hand.index() == DNCards::kBanker;
        const size_t first = size_t(NNPLaying::kHandSize * (hand.index() + 1));
        const std::string name = isBanker ? "the banker's hand" : "hand " + std::to_string(hand.index());
        for (size_t k = 0; k < size_t(NNPLaying::kHandSize); ++k) {
            const engine::Frame face = DNCards::faceOf(hand.faces(), cards[first + k]);
            const engine::Frame& shown = hand.cards()[k]->frame();
            if (shown.texture != face.texture || shown.rect.x != face.rect.x || shown.rect.y != face.rect.y)
                throw Failure(name + " does not show card " + std::to_string(cards[first + k]) + " face up");
        }
        const NNPLaying::Type type = isBanker ? result.banker : result.areas.at(size_t(hand.index()));
        const int multiplier = isBanker ? 0 : result.multipliers.at(size_t(hand.index()));
        const std::string banner =
            velk::engine2d_helper::FixPath(DNCards::typePictureOf(isBanker, type.type, multiplier));
        const std::string* look = imageOf(*hand.typePicture());
        if (!hand.typePicture()->isVisible() || !look || *look != banner)
            throw Failure(name + " does not show its value " + banner);
    }
}

/// Whole steps of 15 degrees, the angle between two lamps, from 0 to 23.
int ringStep(float degrees)
{
    const int steps = int(std::lround(degrees / (360.0f / FPPlaying::kRingSize)));
    return (steps % FPPlaying::kRingSize + FPPlaying::kRingSize) % FPPlaying::kRingSize;
}

/// `drew forest`: the pointer points at the lamp that the server drew, and the ring has brought the position that it
/// drew under it.
void expectForestDrawn(Session& session)
{
    const std::vector<int> drawn = lastRound(session, kGameForest).positions;
    const auto pointers = findVisible([](engine::Node& node) { return dynamic_cast<FPMiddlePointer*>(&node); });
    const auto rings = findVisible([](engine::Node& node) { return dynamic_cast<FPOuterRider*>(&node); });
    if (drawn.size() != 2 || pointers.size() != 1 || rings.size() != 1)
        throw Failure("no stage with its pointer and ring is on the screen, or the forest has drawn nothing");
    // The ring turned by 15 degrees a step brings position P beside lamp P plus the steps.
    const int lamp = ringStep(pointers.front()->rotationY());
    const int position = (lamp - ringStep(rings.front()->rotationY()) + FPPlaying::kRingSize) % FPPlaying::kRingSize;
    if (lamp != drawn[0] || position != drawn[1])
        throw Failure("the server drew lamp " + std::to_string(drawn[0]) + " and position " + std::to_string(drawn[1]) +
                      ", and the stage shows lamp " + std::to_string(lamp) + " and position " +
                      std::to_string(position));
}

/// `drew cars` and `drew nine-lights`: the light has stopped alone on the lamp or cell where the server's last result
/// begins. `drew shark`: on the lamp where it ends, or on the shark's lamp of a round in which one lit, where the light
/// stops first. `drew forest`: the stage's pointer and ring stand where the server drew.
void expectDrawnLamp(Session& session, Words& words)
{
    const GameKind game = choose(words, kGames);
    if (game == kGameForest)
        return expectForestDrawn(session);
    if (game == kGameCow) {
        expectCowDeal(lastRound(session, game).positions);
        return;
    }
    if (game != kGameCars && game != kGameNineLights && game != kGameShark)
        throw Failure(
            "only the cars, the nine lights, the gold shark, the forest and the cow table have a result to look at");
    const std::vector<int> drawn = lastRound(session, game).positions;
    if (drawn.empty())
        throw Failure("the last result has no place on the ring");
    const std::vector<int> lit = game == kGameCars         ? litCarLamps()
                                 : game == kGameNineLights ? litCells()
                                                           : litSharkLamps();
    const bool onDrawnLamp = lit.size() == 1 && (game == kGameShark ? std::ranges::count(drawn, lit.front()) != 0
                                                                    : lit.front() == drawn.front());
    if (onDrawnLamp)
        return;
    std::string places;
    for (const int position : drawn)
        places += ' ' + std::to_string(position);
    std::string seen;
    for (const int position : lit)
        seen += ' ' + std::to_string(position);
    throw Failure("the server drew" + places + " and the lamps lit are" + (seen.empty() ? " none" : seen));
}

/// `jackpot shark`: the gold shark's jackpot line shows the player's bet on the golden shark, or ten of the room's
/// largest chips without one, times the multiplier of the round that the server plays, as it does once betting has
/// closed. `jackpot shark changing`: it shows another amount than when it was last looked at, as it does each second
/// of betting.
void expectJackpotLine(Session& session, Words& words)
{
    if (choose(words, kGames) != kGameShark)
        throw Failure("only the gold shark has a jackpot line");
    static std::string lastSeen;
    const auto panels = findVisible([](engine::Node& node) { return dynamic_cast<GSCoinPanel*>(&node); });
    if (panels.empty())
        throw Failure("no gold shark coin panel is on the screen");
    const std::string* shownText = textOf(*static_cast<GSCoinPanel*>(panels.front())->jackpot()->label());
    const std::string shown = shownText ? *shownText : "";
    if (words.accept("changing")) {
        if (shown == std::exchange(lastSeen, shown))
            throw Failure("the jackpot line still shows " + shown);
        return;
    }
    lastSeen = shown;

    const SharkDataMng& game = *SharkDataMng::Get();
    const int64_t bet = GSBetLayer::jackpotBet();
    int times = 0;
    session.server().withHall([&](server::Hall& hall) {
        const auto* room = dynamic_cast<server::RoundRoom*>(hall.findRoom(kGameShark, size_t(game.roomIndex)));
        if (const auto* shark = room ? dynamic_cast<const server::SharkGame*>(&room->game()) : nullptr)
            times = shark->jackpotTimes();
    });
    if (times == 0)
        throw Failure("the server plays no round in the player's gold shark room");
    if (const std::string wanted = std::to_string(bet * times); shown != wanted)
        throw Failure("the jackpot line shows " + shown + ", not " + std::to_string(bet) + " x " +
                      std::to_string(times) + " = " + wanted);
}

/// The win meter of the slot board on the screen.
std::string slotWinShown()
{
    const auto boards = findVisible([](engine::Node& node) { return dynamic_cast<SlotBoard*>(&node); });
    if (boards.empty())
        throw Failure("no slot board is on the screen");
    const std::string* text = textOf(*static_cast<SlotBoard*>(boards.front())->winNumber().label());
    return text ? *text : "";
}

/// What the cow table's areas show of the round: a win or a loss, "no bet", or nothing yet.
std::vector<std::string> cowWinsShown()
{
    std::vector<std::string> shown(NNPLaying::kAreaCount);
    for (engine::Node* node : findVisible([](engine::Node& node) { return dynamic_cast<DNBetArea*>(&node); })) {
        const auto& area = static_cast<DNBetArea&>(*node);
        if (size_t(area.index()) >= shown.size())
            continue;
        std::string& text = shown[size_t(area.index())];
        if (area.noBet()->isVisible())
            text = "no bet";
        else if (const std::string* win = textOf(*area.win()->label()); area.win()->isVisible() && win)
            text = *win;
    }
    return shown;
}

/// `paid cow`: each area shows what the server's last round won or lost there with the player's bet, before the fee,
/// and "no bet" where the player had none.
void expectCowWinsShown(const std::vector<int64_t>& wins)
{
    const std::vector<std::string> shown = cowWinsShown();
    std::string expected;
    std::string seen;
    for (size_t area = 0; area < shown.size(); ++area) {
        const int64_t win = area < wins.size() ? wins[area] : 0;
        const std::string text = win == 0 ? "no bet" : (win > 0 ? "+" : "") + std::to_string(win);
        expected += " " + text;
        seen += " " + (shown[area].empty() ? "nothing" : shown[area]);
    }
    if (expected != seen)
        throw Failure("the server's areas paid" + expected + " and the table shows" + seen);
}

/// `paid GAME`: a glowing number, such as a panel's win, is what the last round of the game paid the player; on a
/// slot, its win meter shows what the last spin's lines paid; on the cow table, each area what it won or lost.
void expectPaidShown(Session& session, Words& words)
{
    const GameKind game = choose(words, kGames);
    const uint32_t self = DataMng::Get()->self->uid;
    const auto record = lastRound(session, game);
    const auto paid = record.paid.find(self);
    if (paid == record.paid.end())
        throw Failure("the player had no part in the last round");
    if (game == kGameCow) {
        expectCowWinsShown(record.areaWins.at(self));
        return;
    }
    const std::string shown = std::to_string(paid->second);
    if (isSlot(game)) {
        if (const std::string meter = slotWinShown(); meter != shown)
            throw Failure("the server paid " + shown + " and the win meter shows " + meter);
        return;
    }
    const auto isWin = [&](engine::Node& node) {
        return textOf(node) && *textOf(node) == shown && dynamic_cast<GlowNumber*>(node.parent());
    };
    if (findVisible(isWin).empty())
        throw Failure("the server paid " + shown + " and no glowing number on the screen says so");
}

/// `spun SLOT N`: the slot's rooms have paid at least N spins since the start.
void expectSpins(Session& session, Words& words)
{
    const GameKind game = choose(words, kGames);
    const auto wanted = int64_t(words.number());
    int64_t paid = 0;
    session.server().withHall([&](server::Hall& hall) { paid = hall.controls().spinsPaid[game]; });
    if (paid < wanted)
        throw Failure("the server has paid " + std::to_string(paid) + " spins, not " + std::to_string(wanted));
}

/// `mangle KIND [PERCENT] [ID]...`: the tally of what was mangled is kept across changes.
void mangle(Session& session, Words& words)
{
    server::Mangling& mangling = session.server().controls().mangling;
    mangling.kind = choose(words, kManglings);
    mangling.percent = uint32_t(words.numberOr(100));
    mangling.only.clear();
    while (!words.empty())
        mangling.only.insert(uint16_t(words.number()));
    if (mangling.kind != server::Mangling::Kind::None)
        session.witness().tolerateUnreadableFrames();
}

void serverCommand(Session& session, Words& words)
{
    static const CommandTable commands = {
        {"grant", grant},
        {"score", setScore},
        {"level", raiseLevel},
        {"vip", raiseVip},
        {"agrees", expectAgreement},
        {"banked", expectBanked},
        {"bagged", expectBagged},
        {"holds", expectHeld},
        {"phone", expectPhone},
        {"grabbed", expectGrabbed},
        {"drew", expectDrawnLamp},
        {"paid", expectPaidShown},
        {"jackpot", expectJackpotLine},
        {"spun", expectSpins},
        {"push", push},
        {"robot", robot},
        {"result", forceResult},
        {"collection", setCollection},
        {"catch", forceHits(true)},
        {"miss", forceHits(false)},
        {"open", switchGame(&server::Controls::openGames, true)},
        {"close", switchGame(&server::Controls::openGames, false)},
        {"lock", switchGame(&server::Controls::lockedGames, true)},
        {"config", setConfig},
        {"gate", switchGate},
        {"version", switchVersion},
        {"cards", switchCards},
        {"downloads", switchDownloads},
        {"stall", [](Session& session, Words&) { session.server().stallReplies(true); }},
        {"resume", [](Session& session, Words&) { session.server().stallReplies(false); }},
        {"mangle", mangle},
        {"day",
         [](Session& session, Words& words) { session.server().controls().daysAhead = int64_t(words.number()); }},
        {"stop", [](Session& session, Words&) { session.server().stop(); }},
        {"start", [](Session& session, Words&) { session.server().start(); }},
        {"places", setPlaces},
    };
    static const CommandTable all = [] {
        CommandTable merged = commands;
        merged.merge(slotServerCommands());
        merged.merge(roundServerCommands());
        return merged;
    }();
    choose(words, all)(session, words);
}

} // namespace

const Names<GameKind> kGames = {
    {"shark", kGameShark},
    {"forest", kGameForest},
    {"water-margin", kGameWaterMargin},
    {"fishing", kGameFishing},
    {"cars", kGameCars},
    {"three-board", kGameThreeBoard},
    {"nine-lights", kGameNineLights},
    {"cow", kGameCow},
};

/// The driver's client is the newest to have logged in, leaving aside the peer.
void withPlayer(Session& session, const std::function<void(Player&)>& work)
{
    session.server().withHall([&](server::Hall& hall) {
        std::vector<Player*> players = hall.playersOnline();
        std::erase_if(players, [](const Player* player) { return player->deviceId == Peer::kDevice; });
        if (players.empty())
            throw Failure("nobody is logged in");
        work(*players.back());
    });
}

bool isSlot(GameKind game)
{
    return game == kGameWaterMargin || game == kGameThreeBoard;
}

CommandTable serverCommands()
{
    return {{"server", serverCommand}};
}

std::optional<int64_t> scoreOnServer(Session& session)
{
    return booksOnServer(session).balance;
}

std::map<uint16_t, uint64_t> framesMangled(Session& session)
{
    return session.hasServer() ? session.server().controls().mangling.tally : std::map<uint16_t, uint64_t>();
}

} // namespace drive
