#include "Data/CPlayerDetailInfo.h"
#include "Data/DataMng.h"
#include "Menu/MenuBank.h"
#include "samples/Samples.h"

namespace {

constexpr int64_t kHeld = 1'234'567;
constexpr int64_t kBanked = 88'000'000;

engine::Node* bank()
{
    CPlayerDetailInfo& self = *DataMng::Get()->self;
    self.score = kHeld;
    self.bankDeposit = kBanked;
    return new MenuBank;
}

const samples::Area kBelongings{
    {"MenuBank", bank},
};

} // namespace
