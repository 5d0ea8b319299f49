/*
 * Builds the mailbox's rows from the mail data, or a lone label when there is no mail. The
 * constructor runs updateTable once, and each row runs it again after a deletion, so the page is
 * rebuilt whole rather than patched. A tap comes back as a row index, which is turned into that
 * row's mail id for mOnSelect.
 */
#include "Menu/MenuMailList.h"

#include "Config/DesignScreen.h"
#include "Config/TextMng.h"
#include "Data/DataMng.h"
#include "Data/MailMng.h"
#include "Menu/MenuMailListItem.h"
#include "Part/MyTableView.h"
#include "velk_engine2dx/Kit.h"

namespace SrcMenuMailList {
const LabelSystemInfo noMailInfo{30, kWhite, BasePoint::kMiddle};
constexpr Size kTableSize{1038, 501};
constexpr Vec2 posTable{90, -35};
} // namespace SrcMenuMailList

using namespace SrcMenuMailList;

MenuMailList::MenuMailList(std::function<void(int)> onSelect) : mOnSelect(std::move(onSelect))
{
    updateTable();
}

void MenuMailList::updateTable()
{
    // The exchange clears the member too, so that the early return for an empty mailbox leaves no
    // pointer to a removed table.
    if (mNoMail)
        std::exchange(mNoMail, nullptr)->removeFromParent();
    if (mTable)
        std::exchange(mTable, nullptr)->removeFromParent();

    const MailMng& mailbox = DataMng::Get()->mail();
    if (mailbox.size() == 0) {
        mNoMail = addChild(LoadLabel(noMailInfo, TextMng::get("NoMailLab")), 1);
        return;
    }

    mTable = new MyTableView(kTableSize, false);
    for (const auto& mail : mailbox.mails()) {
        // The mailbox has announced the deletion to the screens that show its state.
        mTable->rows().emplace_back(new MenuMailListItem(mail->mailId, [this] { updateTable(); }));
    }
    mTable->setOnTouchCallBack([this](int row) {
        if (!mTable || row < 0 || size_t(row) >= mTable->rows().size() || !mOnSelect)
            return;
        mOnSelect(static_cast<MenuMailListItem*>(mTable->rows()[row].get())->mailId());
    });
    mTable->setPosition(ccex::P::middle(posTable));
    mTable->updateData();
    addChild(mTable);
}
