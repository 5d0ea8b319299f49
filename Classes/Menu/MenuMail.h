/// The mailbox: the list of mails, or one mail with its attachments. The back button goes from a mail to the list.
#pragma once

#include "Menu/MenuFramed.h"

class MenuMail : public MenuMidBase {
public:
    MenuMail();

    void openList();
    void enterDetail(int mailId);
    /// Always back to the list.
    bool onBack() override;

private:
    engine::Node* mPage = nullptr;
};
