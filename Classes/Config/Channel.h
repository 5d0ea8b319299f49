/// The distribution channels that one program serves: app stores, partner platforms and our own builds.
#pragma once

#include <span>
#include <string_view>

/// This build's row of the channel table; 0 until the start-up file has named a known package.
inline int Version = 0;

namespace Channel {

/// The values of Version. The numbers are the rows of ChannelTable.
enum Row : int {
    kDebug = 0,
    kIos1 = 1,
    kIos2 = 2,
    kIosVkml = 3,
    kIosFanti = 4,
    kIosXy = 5,
    kQh360 = 6,
    kYyb = 7,
    kYyb99 = 8,
    kQq3 = 9,
    kWdj = 10,
    kZy = 11,
    kYysc = 12,
    kOppo = 13,
    kMeizu = 14,
    kHm = 15,
    kJinli1 = 16,
    kJinli2 = 17,
    kHuawei = 18,
    kHw2 = 19,
    kVivo = 20,
    kSg = 21,
    kBd = 22,
    kBd99 = 23,
    kCoolpad = 24,
    kUc = 25,
    kUuc = 26,
    kMorvinStart = 27,
    kMorvinA = 28,
    kMorvinB = 29,
    kMorvinC = 30,
    kMorvinD = 31,
    kMorvinE = 32,
    kMorvinF = 33,
    kMorvinG = 34,
    kMorvinH = 35,
    kMorvinI = 36,
    kMorvinJ = 37,
    kMorvinK = 38,
    kMorvinL = 39,
    kMorvinM = 40,
    kMorvinN = 41,
    kMorvinO = 42,
    kMorvinP = 43,
    kMorvinQ = 44,
    kMorvinR = 45,
    kMorvinS = 46,
    kMorvinT = 47,
    kAli = 48,
    kTgbaidu = 49,
    kMorvinEnd = 50,
    kMi = 51,
    kMi99 = 52,
    kPapa = 53,
    kYyh = 54,
    kLenovo = 55,
    kLeshi = 56,
    kXunlei = 57,
    kWeixin = 58,
    kTiantian = 59,
    kHyhd = 60,
    kGplay1 = 61,
    kGplay2 = 62,
    kZte = 63,
    kPyw = 64,
    kBanhaoa = 65,
    kHtc = 66,
    kZpgameIos = 67,
    kZpgameV1 = 68,
    kZpgameV2 = 69,
    kZpgameV3 = 70,
    kNubia = 71,
    kWexplay = 72,
    kKexo1 = 73,
    kCount
};

/// Whether this build is one of these channels.
template <typename... Rows>
bool is(Rows... rows)
{
    return ((Version == rows) || ...);
}

/// Both ends are included.
inline bool isBetween(Row first, Row last)
{
    return Version >= first && Version <= last;
}

struct Info {
    /// Where the gate keeps the channel's configuration documents.
    std::string_view configPath;
    std::string_view packageKey;
};

struct Prefix {
    /// A player id divided by kPlayerIdsPerChannel.
    unsigned channelNumber;
    std::string_view letters;
};

inline constexpr unsigned kPlayerIdsPerChannel = 10'000'000;

} // namespace Channel

extern const std::span<const Channel::Info> ChannelTable;
extern const std::span<const Channel::Prefix> ChannelPrefixTable;
