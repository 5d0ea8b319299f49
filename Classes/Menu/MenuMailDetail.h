/// One mail of the mailbox: its heading, sender and text, and the gift to collect. The mail's text is fetched the
/// first time that it is opened.
#pragma once

#include "velk_engine2dx/BaseNodes.h"

#include <functional>

struct res_mail_detail;

class MenuMailDetail : public velk::MyLayer {
public:
    /// `setBackground` gets 1 while a gift is shown, else 0.
    MenuMailDetail(int mailId, std::function<void(int)> setBackground);

    void reload();

private:
    void onDetail(const res_mail_detail& reply);
    void buildBody(bool withGift);
    void buildSender(bool fromPlayer);
    void collect();
    void onCollected();

    int mMailId;
    std::function<void(int)> mSetBackground;
};
