/*
 * Animates a hand through dealing, turning and showing its value. start and quickStart both reset
 * the cards to their backs and hide the banner, the first flying them from the banker and the
 * second spreading them from the middle. open then gathers the cards and sets two timers, one for
 * the faces and one for the banner. The steps are tied together only by the delays, so the times
 * above have to stay in step with each other.
 */
#include "GameCow/DNCards.h"

#include "GameCow/DNSrc.h"
#include "velk_engine2dx/Kit.h"

#include <algorithm>
#include <cstdio>

namespace SrcDNCards {
constexpr float kCardPitch = 26.5f;
constexpr float kBannerBelow = 26;
/// A card from the banker starts this small, and grows to its size on the way.
constexpr float kDealtScale = 0.3f;
constexpr float kBankerDealSeconds = 0.1f;
constexpr float kAreaDealSeconds = 0.3f;
constexpr float kCardAfterCard = 0.1f;
constexpr float kSpreadSeconds = 0.3f;
constexpr float kGatherSeconds = 0.5f;
// The gathering takes 0.5 s, so the faces change at 0.6 s once the cards lie together. They spread
// until 1.1 s, and the banner follows at 1.2 s.
constexpr float kFacesAfter = 0.6f;
constexpr float kTypeAfter = 1.2f;
constexpr float kBannerScale = 3;
constexpr float kBannerShrinkSeconds = 0.3f;
/// The face sheet's cells.
constexpr int kRanks = 13;
constexpr int kSuits = NNPLaying::kSuitCount;
/// A cow with points shows one cell of a strip, its points from 1.
constexpr int kPointCells = 9;
/// The second digit of a banner's name.
constexpr int kLost = 0;
constexpr int kWon = 1;
constexpr int kBankers = 2;

const SpriteInfo spFaces{"dn_cards.png"};
constexpr const char* kOpenTimer = "OPEN";
constexpr const char* kTypeTimer = "SHOW_TYPE";
} // namespace SrcDNCards

using namespace SrcDNCards;

// The banker's index is -1 and is tested before the table is read, since at() would throw on it.
// The back and the face sheet are loaded once here and reused for each deal.
DNCards::DNCards(int index)
    : mIndex(index), mCentre(index == kBanker ? DNSrc::banker_cards_pos : DNSrc::cards_pos.at(size_t(index))),
      mBack(LoadFrame(DNSrc::card_back)), mFaces(LoadFrame(spFaces))
{
    for (int k = 0; k < NNPLaying::kHandSize; ++k) {
        mCards[size_t(k)] = addChild(LoadSprite(DNSrc::card));
        mCards[size_t(k)]->setPosition(slotOf(k));
    }
    const Vec2 banner{mCentre.x, mCentre.y - kBannerBelow};
    mBacking = addChild(LoadSprite(DNSrc::black_type));
    mBacking->setPosition(banner);
    mType = addChild(LoadSprite(DNSrc::type_res));
    mType->setPosition(banner);
    mBacking->setVisible(false);
    mType->setVisible(false);
    setVisible(false);
}

Vec2 DNCards::slotOf(int card) const
{
    // The middle card lies on the centre: with five cards, card 0 stands 53 to its left and card 4
    // as far to its right.
    return {mCentre.x + float(card - NNPLaying::kHandSize / 2) * kCardPitch, mCentre.y};
}

void DNCards::start(float wait)
{
    const float seconds = mIndex == kBanker ? kBankerDealSeconds : kAreaDealSeconds;
    mType->setVisible(false);
    mBacking->setVisible(false);
    setVisible(true);
    for (int k = 0; k < NNPLaying::kHandSize; ++k) {
        Sprite* card = mCards[size_t(k)];
        // An action left from an earlier deal would pull the card away from its new start.
        card->stopAllActions();
        card->setFrame(mBack);
        card->setPosition(DNSrc::kBankerPoint);
        card->setScale(kDealtScale);
        // Each card starts 0.1 s after the one before. In an area's hand of five, the last sets
        // off 0.4 s after the wait and lands at 0.7 s.
        card->run(
            sequence(delay(float(k) * kCardAfterCard + wait), spawn(moveTo(seconds, slotOf(k)), scaleTo(seconds, 1))));
    }
}

void DNCards::quickStart()
{
    mType->setVisible(false);
    mBacking->setVisible(false);
    setVisible(true);
    for (int k = 0; k < NNPLaying::kHandSize; ++k) {
        Sprite* card = mCards[size_t(k)];
        card->stopAllActions();
        card->setFrame(mBack);
        // A card stopped halfway through start would otherwise keep its reduced size.
        card->setScale(1);
        card->setPosition(mCentre);
        card->run(moveTo(kSpreadSeconds, slotOf(k)));
    }
}

void DNCards::open(std::span<const uint8_t> cards, NNPLaying::Type type, int multiplier, float wait)
{
    // The timer fires after this call has returned, when the caller's span may no longer be valid,
    // so it captures a copy. A short hand is filled up with code 0, and extra cards are dropped.
    std::array<uint8_t, NNPLaying::kHandSize> codes{};
    std::copy_n(cards.begin(), std::min(cards.size(), codes.size()), codes.begin());
    for (Sprite* card : mCards)
        card->run(sequence(delay(wait), moveTo(kGatherSeconds, mCentre)));
    scheduleOnce(kOpenTimer, wait + kFacesAfter, [this, codes] { showFaces(codes); });
    scheduleOnce(kTypeTimer, wait + kTypeAfter, [this, type, multiplier] { showType(type, multiplier); });
}

// Columns are ranks and rows are suits. With four suits, code 14 lies in column 3, row 2, both
// counted from 0. Adding the sheet's own origin keeps this right when the sheet is part of a
// larger texture.
Frame DNCards::faceOf(const Frame& sheet, int code)
{
    const float width = sheet.rect.width / kRanks;
    const float height = sheet.rect.height / kSuits;
    return {sheet.texture,
            {sheet.rect.x + float(code / kSuits) * width, sheet.rect.y + float(code % kSuits) * height, width, height}};
}

void DNCards::showFaces(std::array<uint8_t, NNPLaying::kHandSize> codes)
{
    for (int k = 0; k < NNPLaying::kHandSize; ++k) {
        mCards[size_t(k)]->setFrame(faceOf(mFaces, codes[size_t(k)]));
        mCards[size_t(k)]->run(moveTo(kGatherSeconds, slotOf(k)));
    }
}

std::string DNCards::typePictureOf(bool isBanker, int type, int multiplier)
{
    // The banker's hand ignores the multiplier. For type 0, an area with multiplier 3 gets
    // "dn_r01.png", an area with 0 or less "dn_r00.png" and the banker "dn_r02.png".
    const int outcome = isBanker ? kBankers : multiplier > 0 ? kWon : kLost;
    char name[32];
    std::snprintf(name, sizeof name, "dn_r%d%d.png", std::clamp(type, 0, int(NNPLaying::kFiveSmall)), outcome);
    return name;
}

void DNCards::showType(NNPLaying::Type type, int multiplier)
{
    Frame banner = LoadFrame(SpriteInfo{typePictureOf(mIndex == kBanker, type.type, multiplier)});
    if (type.type == NNPLaying::kCow) {
        const float cell = banner.rect.width / kPointCells;
        // The frame is narrowed to one cell of the strip: 7 points move it six cells to the right.
        // The clamp keeps it inside the strip for points outside 1 to 9.
        banner.rect.x += cell * float(std::clamp(type.points, 1, kPointCells) - 1);
        banner.rect.width = cell;
    }
    mType->setFrame(banner);
    mType->setVisible(true);
    mBacking->setVisible(true);
    mType->stopAllActions();
    mType->setScale(kBannerScale);
    mType->run(scaleTo(kBannerShrinkSeconds, 1));
}
