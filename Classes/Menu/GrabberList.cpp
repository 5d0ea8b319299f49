#include "Menu/GrabberList.h"

#include "Config/TextMng.h"
#include "Data/CPlayerDetailInfo.h"
#include "Data/DataMng.h"
#include "Data/PlayerCache.h"
#include "velk_engine2dx/Kit.h"

namespace SrcGrabbers {
/// In the list's content: x from its left, y from each row's middle.
const LabelSystemInfo lbRank{30, kWhite, {73, 0}, Anchor::kRight, HAlign::Right};
const LabelSystemInfo lbName{30, kWhite, {167, 0}, Anchor::kLeft, HAlign::Left};
const LabelSystemInfo lbAmount{30, kWhite, {411, 0}, Anchor::kLeft, HAlign::Left};
const LabelSystemInfo lbRecordTips{24, kWhite, {23, 0}, Anchor::kLeft, HAlign::Left};
const SpriteInfo spVip{"image_menu_vip_vip_icon.png", {85, 0}, Anchor::kLeft};
const LabelAtlasInfo lbVip{"image_num_num_4.png", '0', 10, {123, 0}, Anchor::kLeft};

/// Inside the dialog's panel, with a margin on both sides.
constexpr float kWidth = 560;
constexpr float kRowHeight = 34;
constexpr float kVipScale = 0.38f;
constexpr Color kOwnColor{60, 255, 0};
} // namespace SrcGrabbers

using namespace SrcGrabbers;

float GrabberList::contentHeightFor(size_t grabbers)
{
    return kRowHeight * float(grabbers + 1);
}

GrabberList::GrabberList(const CRedPkgRecord& record) : ScrollView({kWidth, kShortHeight})
{
    const float height = contentHeightFor(record.grabbers.size());
    auto* content = new Node;
    Label* tips = content->addChild(LoadLabel(lbRecordTips, TextMng::get("MenuGrabEnvelopeRecordTips")));
    tips->setY(height - kRowHeight / 2);
    setContainer(content);
    for (size_t place = 0; place < record.grabbers.size(); ++place)
        buildRow(place, record.grabbers[place], height - kRowHeight * (1.5f + float(place)));
    setContentSize({kWidth, height});
    showTopIn(kShortHeight);
}

void GrabberList::buildRow(size_t place, const CRedPkgRecord::Grabber& grabber, float y)
{
    // A grabber that the cache has lost leaves a gap, so that the places still count right.
    const auto player = DataMng::Get()->players().getPlayer(grabber.uid);
    if (!player)
        return;
    Node* content = container();
    auto add = [content, y](auto* node) {
        node->setY(y);
        return content->addChild(node);
    };
    add(LoadLabel(lbRank, std::to_string(place + 1)));
    add(LoadSprite(spVip))->setScale(kVipScale);
    add(LoadLabel(lbVip, std::to_string(player->vipLevel)))->setScale(kVipScale);
    Label* name = add(LoadLabel(lbName, player->getName()));
    Label* amount = add(LoadLabel(lbAmount, TextMng::getFmt("Score_L", static_cast<long long>(grabber.amount))));
    // A long amount shrinks rather than run past the list's edge.
    if (const float room = kWidth - lbAmount.position.x; amount->size().width > room)
        amount->setScale(room / amount->size().width);
    if (grabber.uid == DataMng::Get()->self->uid) {
        name->setTextColor(kOwnColor);
        amount->setTextColor(kOwnColor);
    }
}

void GrabberList::showTopIn(float height)
{
    setSize({kWidth, height});
    setOffset({0, height - contentSize().height});
}
