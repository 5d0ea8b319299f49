/// One amount of red envelope to choose in the send dialog: a tile with the envelope and the score it holds.
#pragma once

#include "velk_engine2dx/BaseNodes.h"

#include <functional>

namespace engine {
class ImageItem;
class Label;
class Sprite;
} // namespace engine

class RedPkg : public velk::MyNode {
public:
    RedPkg(int64_t amount, std::function<void()> onTap);

    /// A tile of 0 holds nothing and cannot be tapped.
    void setScore(int64_t amount);
    /// Lifted and lit, or as it stands.
    void setSelected(bool selected);

    int64_t score() const { return mAmount; }
    bool isSelected() const { return mSelected; }

private:
    engine::Sprite* mBackground = nullptr;
    engine::Label* mScore = nullptr;
    engine::ImageItem* mEnvelope = nullptr;
    int64_t mAmount = 0;
    bool mSelected = false;
};
