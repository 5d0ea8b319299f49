/*
 * Adds a single ActiveNumber child, built on the digit atlas with kMostDigits.
 */
#include "GameCow/DNJPNum.h"

#include "velk_engine2dx/Kit.h"

namespace SrcDNJPNum {
const LabelAtlasInfo lbNumber{"image_num_num_14.png", '0', 10};
constexpr int kMostDigits = 10;
} // namespace SrcDNJPNum

DNJPNum::DNJPNum() : mNumber(addChild(new ActiveNumber(SrcDNJPNum::lbNumber, 0, SrcDNJPNum::kMostDigits))) {}
