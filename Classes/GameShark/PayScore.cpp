#include "GameShark/PayScore.h"

#include "GameShark/SharkDataMng.h"
#include "shared/android/Random.h"

namespace SrcPayScore {
constexpr float kSeconds = 6;
constexpr float kSprayAfter = 1.5f;
/// The coins gather this far above the stack's foot.
constexpr float kAboveStack = 100;
/// A stream for each player of a full list, and one more: a room without others still sees its coins go.
constexpr size_t kMostListed = 12;
constexpr int kSprayCoins = 4;
/// The spray lands anywhere on the list's column.
constexpr float kListX = 80;
constexpr uint32_t kListWidth = 100;
constexpr uint32_t kListHeight = 570;
} // namespace SrcPayScore

using namespace SrcPayScore;

PayScore::PayScore(engine::Vec2 at, const CoinShower::Places& stacks)
    : AutoRemoveLayer(kSeconds), mAbove(at + engine::Vec2{0, kAboveStack}),
      mCoins(addChild(new CoinShower(*SharkDataMng::Get(), stacks, [] { return true; })))
{
    mCoins->gatherAt(mAbove);
    scheduleOnce("S", kSprayAfter, [this] { sprayToList(); });
}

void PayScore::sprayToList()
{
    velk::Random& random = *Zorv::GetRandom();
    const size_t streams = std::min(SharkDataMng::Get()->users.size(), kMostListed) + 1;
    for (size_t stream = 0; stream < streams; ++stream) {
        const uint32_t across = random.next() % kListWidth;
        const uint32_t down = random.next() % kListHeight;
        mCoins->fly(mAbove, {kListX + float(across), float(down)}, kSprayCoins);
    }
}
