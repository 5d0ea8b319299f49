/// The drop-down list of the accounts stored on this device, under the account row of the login panel.
#pragma once

#include "velk_engine2dx/BaseNodes.h"

#include <functional>

class LoginUserList : public velk::MyLayer {
public:
    /// `onClose` gets whether the stored accounts changed; `onOther` opens the account form. The list removes itself
    /// before either runs.
    LoginUserList(std::function<void(bool)> onClose, std::function<void()> onOther);

    /// Where the rows take touches, in design units from the bottom left: the same on every screen width.
    static engine::Rect touchArea(int accounts);
    /// The design height of row `index`'s centre; the other-user button stands at the index of the account count.
    static float rowY(int index);

    void _onDeleteRecord(int index);

private:
    void buildRows();
    void buildOtherButton(int accounts);
    void close(bool changed);

    std::function<void(bool)> mOnClose;
    std::function<void()> mOnOther;
};
