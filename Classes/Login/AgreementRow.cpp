/*
 * Builds one row of a tick box, plain labels and two links, and keeps the tick in step with the
 * local save. The constructor reads the stored choice first, since the box's picture depends on
 * it, then measures the parts and lays them out from left to right. A tap on the box flips the
 * flag, swaps the picture and stores the choice at once.
 */
#include "Login/AgreementRow.h"

#include "Config/DesignScreen.h"
#include "Config/LocalSave.h"
#include "Config/RemoteConfig.h"
#include "Config/TextMng.h"
#include "GameScene.h"
#include "Login/LoginButton.h"
#include "Menu/MenuAgreeMent.h"
#include "Menu/MenuNotice.h"
#include "Menu/MenuWebView.h"
#include "velk_engine2dx/Kit.h"

namespace SrcAgreementRow {
const ButtonInfo3 btTicked{"image_menu_feedback_bt_checked.png", 1, {}, Anchor::kLeft, false, {0, 0, -1, -0.5f}};
// Both states share one picture and differ only in the second number of the rect.
const ButtonInfo3 btUnticked{"image_menu_feedback_bt_checked.png", 1, {}, Anchor::kLeft, false, {0, -0.5f, -1, -0.5f}};
const LabelSystemInfo lbPlain{22, kWhite, {}, Anchor::kLeft};
const LabelSystemInfo lbLink{23, {0, 200, 10, 255}, {}, Anchor::kLeft};
constexpr const char* kReadText = "我已仔细阅读，并已同意";
constexpr const char* kAgreementText = "用户协议";
constexpr const char* kAndText = "和";
constexpr const char* kPrivacyText = "隐私条款";
constexpr const char* kNoticeText = "请勾选同意下方的用户协议与隐私条款，即可进入游戏哦。";
constexpr float kNoticeSeconds = 1;
} // namespace SrcAgreementRow

namespace {

void openAgreement()
{
    GameScene::ShowMenu(new MenuAgreeMent(RemoteConfig::Get()->u_agreement_url));
}

/// The row stands on the bright floor of the hall.
Label* shaded(Label* label)
{
    label->setShadow();
    return label;
}

// The target is a plain function pointer, so only a function or a lambda without captures fits,
// and the callback holds nothing that could dangle.
engine::MenuItem* link(const char* text, void (*open)())
{
    auto* item = new LabelItem(shaded(LoadLabel(SrcAgreementRow::lbLink, text)));
    item->setAnchor(Anchor::kLeft);
    item->setCallback([open] {
        LoginButton::playPress();
        open();
    });
    return item;
}

} // namespace

AgreementRow::AgreementRow(float bottomY)
{
    using namespace SrcAgreementRow;

    readStoredChoice();

    auto* menu = addChild(CreateMenu());
    mBox = menu->addChild(LoadButton(mAgreed ? btTicked : btUnticked));
    mBox->setCallback([this] { onTick(); });
    engine::Node* row[] = {
        mBox,
        addChild(shaded(LoadLabel(lbPlain, kReadText))),
        menu->addChild(link(kAgreementText, openAgreement)),
        addChild(shaded(LoadLabel(lbPlain, kAndText))),
        menu->addChild(
            link(kPrivacyText,
                 [] { MenuWebView::Show(RemoteConfig::Get()->u_privacy_url, TextMng::get("PrivacyStrategy")); })),
    };

    // The total width must be known before the first part is placed: parts of 600 in all start 300
    // left of the centre.
    float width = 0;
    for (const engine::Node* element : row)
        width += element->size().width;
    float x = ccex::P::width() / 2 - width / 2;
    for (engine::Node* element : row) {
        element->setAnchor(Anchor::kLeft);
        element->setPosition({x, bottomY});
        x += element->size().width;
    }
}

void AgreementRow::showNotice()
{
    using namespace SrcAgreementRow;
    GameScene::ShowMenu(new MenuNotice(kNoticeText, kNoticeSeconds));
}

void AgreementRow::readStoredChoice()
{
    LocalSave& save = *LocalSave::Get();
    // The flag stored here makes later rows read the saved choice instead of ticking the box
    // again.
    if (!save.getFirstCheckingAgreement()) {
        mAgreed = true;
        save.setFirstCheckingAgreement(1);
        save.setCheckedAgreement(1);
        openAgreement();
    } else {
        mAgreed = save.getCheckedAgreement() != 0;
        if (!mAgreed)
            openAgreement();
    }
}

void AgreementRow::onTick()
{
    mAgreed = !mAgreed;
    ResetButton(mBox, mAgreed ? SrcAgreementRow::btTicked : SrcAgreementRow::btUnticked);
    LocalSave::Get()->setCheckedAgreement(mAgreed);
}
