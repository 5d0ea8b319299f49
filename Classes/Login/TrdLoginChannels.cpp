#include "Login/TrdLoginChannels.h"

#include "Config/Channel.h"
#include "Config/GlobalText.h"

namespace TrdLogin {
namespace {

using namespace Channel;

enum class Form {
    /// Any non-empty answer is the user text; the list is the platform word and the answer, or empty without a word.
    Whole,
    /// Exactly `parts` lines; line `userPart` is the user text and the lines are the list.
    Lines,
    /// The same, and the user's line must not be empty; a refusal is quiet.
    NamedLines,
    /// "Y" and the lines of the ticket; the first becomes the platform word. The user text stays.
    Tencent,
    /// As Whole, with the device's IMEI lines after it.
    WholeWithImei,
};

struct ChannelRow {
    Row first;
    Row last;
    Command command;
    Form form;
    const char* word = nullptr;
    size_t parts = 0;
    /// From 1.
    size_t userPart = 0;
};

constexpr ChannelRow kChannels[] = {
    {kQh360, kQh360, {"qh-login", false}, Form::Whole, "360"},
    {kYyb, kQq3, {"tencent-login", true}, Form::Tencent, "ysdk"},
    {kWdj, kWdj, {"uc-login", false}, Form::Lines, nullptr, 2, 2},
    {kUc, kUc, {"uc-login", false}, Form::Lines, nullptr, 2, 2},
    {kOppo, kOppo, {"oppo-login", true}, Form::Whole, "oppo"},
    {kMeizu, kMeizu, {"mz-login", false}, Form::Lines, nullptr, 2, 2},
    {kHuawei, kHw2, {"hw-login", false}, Form::Whole, "huawei"},
    {kSg, kSg, {"sg-login", false}, Form::Lines, nullptr, 3, 2},
    {kBd, kBd99, {"bd-login", true}, Form::Whole},
    {kMi, kMi, {"mi-login", false}, Form::Lines, nullptr, 3, 2},
    {kTiantian, kTiantian, {"tt-login", false}, Form::Whole, "tiantian"},
    {kHtc, kHtc, {"htc-login", true}, Form::Whole, "jolo"},
    {kZpgameIos, kZpgameV3, {"zp-login", true}, Form::NamedLines, nullptr, 2, 1},
    {kNubia, kNubia, {"nubia-login", false}, Form::Lines, nullptr, 4, 2},
    {kWexplay, kWexplay, {"qv-login", false}, Form::Whole, "wexplay"},
    {kKexo1, kKexo1, {"kexo-login", false}, Form::WholeWithImei, "wx"},
};

const ChannelRow* rowOf(int channel)
{
    for (const ChannelRow& row : kChannels) {
        if (channel >= row.first && channel <= row.last)
            return &row;
    }
    return nullptr;
}

std::vector<std::string> lines(const std::string& text)
{
    return Global::SplitString(text, "\n");
}

} // namespace

const Command* loginCommand(int channel)
{
    const ChannelRow* row = rowOf(channel);
    return row ? &row->command : nullptr;
}

Verdict readAnswer(int channel, const std::string& answer, const std::string& imei, Credentials& credentials)
{
    const ChannelRow* row = rowOf(channel);
    if (!row)
        return Verdict::Refused;

    switch (row->form) {
    case Form::Whole:
    case Form::WholeWithImei:
        if (answer.empty())
            return Verdict::Refused;
        credentials.sdkUser = answer;
        credentials.list.clear();
        if (row->word)
            credentials.list = {row->word, answer};
        if (row->form == Form::WholeWithImei) {
            for (std::string& part : lines(imei))
                credentials.list.push_back(std::move(part));
        }
        return Verdict::Accepted;

    case Form::Lines:
    case Form::NamedLines: {
        std::vector<std::string> parts = lines(answer);
        const bool named = row->form == Form::NamedLines;
        if (parts.size() != row->parts || (named && parts[row->userPart - 1].empty()))
            return named ? Verdict::RefusedQuietly : Verdict::Refused;
        credentials.sdkUser = parts[row->userPart - 1];
        credentials.list = std::move(parts);
        return Verdict::Accepted;
    }

    case Form::Tencent: {
        if (answer.empty())
            return Verdict::Refused;
        if (answer.front() != 'Y')
            return Verdict::RefusedWithReason;
        std::vector<std::string> parts = lines(answer);
        parts.front() = row->word;
        credentials.list = std::move(parts);
        return Verdict::Accepted;
    }
    }
    return Verdict::Refused;
}

} // namespace TrdLogin
