/*
 * Runs typed debug commands: the text is split into words, the first is looked up in a table, the
 * second is checked against that entry, and the entry's function acts and returns a reply.
 * Functions change the player's data, the fishing and slot games' shared values, or fields of
 * Debuger itself. The reply travels back in the same string that brought the command.
 */
#include "Debuger.h"

#include "Config/TextMng.h"
#include "Data/CPlayerDetailInfo.h"
#include "Data/DataMng.h"
#include "GameFish2/FishGameDataMng.h"
#include "GameSlots/SHDataMng.h"
#include "Global.h"
#include "engine/Application.h"
#include "velk/Convert.h"

#include <algorithm>
#include <optional>

using engine::Application;

namespace {

// The reply to .ls. It is separate from kCommands, so a command added to the table does not appear
// here by itself.
constexpr const char* kCommandList =
    ".show\n.exit\n.fps F\n.vip N\n.fishbltmove F\n.fishbltcount F\n.fishshtdelay F\n"
    ".fishauto\n.forest234 N\n.shjpmine N\n.shjp N\n.shbonus N\n.name N\n.fishfix N\n\n";

/// Both are themselves out of range.
constexpr float kTooFewFrames = 5;
constexpr float kTooManyFrames = 121;
constexpr int kHighestVipLevel = 10;
constexpr int64_t kJackpotAmount = 9876554321;

/// The word after the command, read in each of the ways that a command may want it.
struct Argument {
    // Must stay the first member: the two numbers below are initialised from it, and members are
    // initialised in the order of declaration.
    std::string word;
    int whole = velk::StringToNumber<int>(word);
    float decimal = velk::StringToNumber<float>(word);
};

std::string listCommands(const Argument&)
{
    return kCommandList;
}

std::string toggleStatistics(const Argument&)
{
    Application::get().setStatsShown(!Application::get().areStatsShown());
    return {};
}

std::string restart(const Argument&)
{
    Global::RestartGame(false);
    return {};
}

std::string setFrameRate(const Argument& rate)
{
    // The lower bound also keeps 0 out of the division. A rate of 60 sets an interval of 1/60
    // second.
    if (rate.decimal > kTooFewFrames && rate.decimal < kTooManyFrames)
        Application::get().setFrameInterval(1 / rate.decimal);
    return TextMng::Format("set fps %.1f", rate.decimal);
}

std::string setVipLevel(const Argument& argument)
{
    // A level outside 0 to 10 becomes 0 rather than an error, so `.vip 11` sets level 0.
    const int level = argument.whole >= 0 && argument.whole <= kHighestVipLevel ? argument.whole : 0;
    DataMng::Get()->self->vipLevel = level;
    // The fields are written directly, so listeners learn of the new level only through this
    // signal.
    DataMng::Get()->self->infoChanged.emit();
    return TextMng::Format("set vip %d", level);
}

std::string setName(const Argument& name)
{
    DataMng::Get()->self->setName(name.word);
    return TextMng::Format("set name %s", name.word.c_str());
}

// The fishing room reads these when it is next set up.

std::string setBulletSpeed(const Argument& speed)
{
    FishGameUser::BaseBulletSpeed = speed.decimal;
    return TextMng::Format("set bullet move speed %.2f", double(speed.decimal));
}

std::string setBulletCount(const Argument& count)
{
    FishGameUser::BaseBulletCount = count.whole;
    return TextMng::Format("set bullet count %d", count.whole);
}

std::string setShootInterval(const Argument& interval)
{
    FishGameUser::BaseShootInterval = interval.decimal;
    return TextMng::Format("set shoot interval %.2f", double(interval.decimal));
}

std::string setForestSpecial(const Argument& animation)
{
    // Only stored here, like the slot bonus below; it takes effect where the game reads it.
    Debuger::Get()->mForestSpecial = animation.whole;
    return TextMng::Format("test forest party special animation %d", animation.whole);
}

std::string setSlotBonus(const Argument& times)
{
    Debuger::Get()->mSHBonus = times.whole;
    return TextMng::Format("sh bonus times %d", times.whole);
}

std::string winJackpot(const Argument& pool)
{
    SHDataMng& slot = *SHDataMng::Get();
    // The first user at the slot machine wins, so that a win by someone else can be shown; with
    // nobody listed, the player does.
    const uint32_t winner = slot.users.empty() ? DataMng::Get()->self->uid : slot.users.front().uid;
    // The pool number needs no check here, because accepts() has already held it to 0 up to
    // kBigPool.
    slot.jpWins.push_back({winner, pool.whole, kJackpotAmount});
    return "win jp";
}

std::string winOwnJackpot(const Argument& pool)
{
    SHDataMng::Get()->jpWins.push_back({DataMng::Get()->self->uid, pool.whole, kJackpotAmount});
    return "win jp mine";
}

enum class Takes { Nothing, Word };

struct Command {
    std::string_view name;
    /// Returns the reply.
    std::string (*run)(const Argument&);
    // Nothing means that further words are ignored, Word that a missing one is refused.
    Takes takes;
    /// With it, the argument must be a number from 0 to this.
    std::optional<int> highest;
};

// Names are matched whole, so the order of entries does not matter and .shjp does not catch
// .shjpmine.
constexpr Command kCommands[] = {
    {".ls", listCommands, Takes::Nothing},
    {".show", toggleStatistics, Takes::Nothing},
    {".exit", restart, Takes::Nothing},
    {".fps", setFrameRate, Takes::Word},
    {".vip", setVipLevel, Takes::Word},
    {".name", setName, Takes::Word},
    {".fishbltmove", setBulletSpeed, Takes::Word},
    {".fishbltcount", setBulletCount, Takes::Word},
    {".fishshtdelay", setShootInterval, Takes::Word},
    {".forest234", setForestSpecial, Takes::Word, 3},
    {".shbonus", setSlotBonus, Takes::Word, 27},
    {".shjp", winJackpot, Takes::Word, SlotData::kBigPool},
    {".shjpmine", winOwnJackpot, Takes::Word, SlotData::kBigPool},
};

bool accepts(const Command& command, const Argument& argument)
{
    if (command.takes == Takes::Word && argument.word.empty())
        return false;
    // An entry without a highest value takes any word, and its function deals with the range. With
    // a highest of 3, the argument 3 passes while 4 and -1 fail.
    return !command.highest || (argument.whole >= 0 && argument.whole <= *command.highest);
}

} // namespace

std::vector<std::string> GetCmds(const std::string& text)
{
    std::vector<std::string> words = Global::SplitString(text, " ");
    // Repeated spaces leave empty words, which would shift the argument: without this, two spaces
    // after .vip would make its argument empty.
    std::erase(words, "");
    return words;
}

Debuger* Debuger::Get()
{
    static Debuger instance;
    return &instance;
}

// On entry `text` is the command, on return the reply. It is cleared once the words are copied
// out, so a refused command leaves it empty, while text that is no command returns before that.
int Debuger::runConmand(std::string& text)
{
    if (!isConmand(text))
        return kNotACommand;
    const std::vector<std::string> words = GetCmds(text);
    text.clear();
    if (words.empty())
        return kNoWords;

    const auto command = std::ranges::find(kCommands, words[0], &Command::name);
    // An unknown command still counts as handled, with an empty reply.
    if (command == std::end(kCommands))
        return kDone;

    // Only the second word is used: `.name a b` sets the name a. Without one the argument is
    // empty, which accepts() refuses for commands that take a word.
    const Argument argument{words.size() > 1 ? words[1] : ""};
    if (!accepts(*command, argument))
        return kBadArgument;
    text = command->run(argument);
    return kDone;
}
