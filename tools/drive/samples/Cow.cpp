#include "GameCow/DNDataMng.h"
#include "GameCow/DNHistory.h"
#include "samples/Samples.h"

namespace {

/// Twelve rounds, of which the dialog shows the newest ten: each area's multiplier as a signed byte, area 0 lowest.
constexpr uint32_t kRounds[] = {0x01FEFD02, 0xFF01FC03, 0x0201FFFA, 0xFDFEFFFE, 0x01020304, 0xFA010101,
                                0x02FFFF01, 0xFE030201, 0x0101FF01, 0xFCFD0201, 0x04FF01FE, 0x01010101};

const samples::Area kCow{
    {"DNHistory",
     [] {
         DNDataMng& model = *DNDataMng::Get();
         model.histories.assign(std::begin(kRounds), std::end(kRounds));
         return new DNHistory;
     }},
};

} // namespace
