/// A hand of five cards on the cow table, the banker's or an area's: dealt face down, gathered and turned, and then
/// its value shown in a banner.
#pragma once

#include "Rules/NNPLaying.h"
#include "engine/Sprite.h"
#include "velk_engine2dx/BaseNodes.h"

#include <array>
#include <span>

class DNCards : public velk::MyNode {
public:
    static constexpr int kBanker = -1;

    /// Hidden until its first deal. The node stays at the layer's origin, so that its cards stand in screen places.
    explicit DNCards(int index);

    /// Face down, one card after another from the banker, starting after the delay.
    void start(float delay);
    /// Face down at once, spread from the hand's middle: for a deal that has already happened.
    void quickStart();
    /// After the delay the cards gather, turn face up and spread again, and then the banner shows the hand's value.
    /// Takes the hand's five codes; the multiplier is the area's, or 0 for the banker.
    void open(std::span<const uint8_t> cards, NNPLaying::Type type, int multiplier, float delay);

    const std::array<engine::Sprite*, NNPLaying::kHandSize>& cards() const { return mCards; }
    engine::Sprite* typePicture() const { return mType; }
    /// The cell of the sheet of faces that shows the card.
    static engine::Frame faceOf(const engine::Frame& sheet, int code);
    const engine::Frame& faces() const { return mFaces; }
    int index() const { return mIndex; }
    /// The banner's picture for a hand: by its type, and whether it beat the banker, lost, or is the banker's.
    static std::string typePictureOf(bool isBanker, int type, int multiplier);

private:
    engine::Vec2 slotOf(int card) const;
    void showFaces(std::array<uint8_t, NNPLaying::kHandSize> codes);
    void showType(NNPLaying::Type type, int multiplier);

    std::array<engine::Sprite*, NNPLaying::kHandSize> mCards{};
    int mIndex;
    engine::Sprite* mType = nullptr;
    engine::Sprite* mBacking = nullptr;
    engine::Vec2 mCentre;
    engine::Frame mBack;
    engine::Frame mFaces;
};
