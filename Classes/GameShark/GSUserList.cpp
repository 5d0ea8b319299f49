#include "GameShark/GSUserList.h"

#include "GameShark/GSUserListStatusNode.h"
#include "GameShark/SharkDataMng.h"

namespace SrcGSUserList {
const RoundUserRow::Look kRow{.iconY = 23, .bounces = false};
} // namespace SrcGSUserList

GSOtherUserItem::GSOtherUserItem() : RoundUserRow(SrcGSUserList::kRow) {}

GSUserList::GSUserList() : RoundUserList(*SharkDataMng::Get())
{
    setStatusNode(new GSUserListStatusNode);
    setViewsFromTop(true);
    // It stands over the ring, where a touch brings the bet panel up over the draw.
    keepTouches();
}
