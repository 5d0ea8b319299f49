/*
 * Settles a hit with a single random draw: a normal fish wins its pay times the bet, and the
 * ticket fish gives a flag instead.
 */
#include "Rules/FishPlaying.h"

namespace Fish2 {

namespace {

constexpr int kFirstMediumKind = 11;
constexpr int kFirstLargeKind = 16;
constexpr int kFirstHugeKind = 21;
constexpr float kFavourPerVipLevel = 0.1f;
constexpr float kTicketChance = 0.01f;

float killChance(int kind, int pay, int vip)
{
    const float chance = 1.0f / static_cast<float>(pay);
    const float favour = static_cast<float>(vip) * kFavourPerVipLevel;
    // VIP level 5 is a favour of 0.5, which multiplies the chance by 3.5 here, by 1.75 for large
    // fish and by 1.5 for medium ones.
    if (kind >= kFirstHugeKind)
        return chance * (2 * favour + 1) * (1.5f * favour + 1);
    if (kind >= kFirstLargeKind)
        return chance * (1.5f * favour + 1);
    if (kind >= kFirstMediumKind)
        return chance * (favour + 1);
    return chance;
}

} // namespace

Outcome Play(int kind, int pay, int bet, int vip, velk::Random& random)
{
    // A pay of 0 must not reach killChance, which divides by it.
    if (pay != 0 && IsNormal(kind)) {
        const bool killed = random.nextFloat() < killChance(kind, pay, vip);
        return {.win = killed ? static_cast<int32_t>(int64_t{pay} * bet) : 0};
    }
    return {.flag = kind == kTicketFish && random.nextFloat() < kTicketChance};
}

} // namespace Fish2
