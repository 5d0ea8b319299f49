#include "Menu/MenuRealName.h"

#include "Audio.h"
#include "Global.h"
#include "Guarded.h"
#include "Menu/DialogKit.h"
#include "shared/android/Alert.h"
#include "shared/android/SaveRecord.h"
#include "shared/android/TextInput.h"
#include "velk/PerRun.h"
#include "velk_engine2dx/Kit.h"

#include <algorithm>

/// Offsets from the middle of the screen. The form's texts are its own, not the text table's: the channels that ask
/// for the check are Chinese ones.
namespace SrcMenuRealName {
constexpr engine::Color kDim{0, 0, 0, 136};
const SpriteInfo spBG{"menu_level_bg.png", {0, 0}};
constexpr engine::Vec2 posTitle{0, 163};
const LabelSystemInfo lbNotice{20, kWhite, {0, 95}};
const LabelSystemInfo lbNameCaption{24, kWhite, {-121, 23}, Anchor::kRight};
const LabelSystemInfo lbIdentityCaption{24, kWhite, {-121, -73}, Anchor::kRight};
/// The entries start inside their boxes, after the captions.
const LabelSystemInfo lbName{24, kBlack, {-77, 23}, Anchor::kLeft};
const LabelSystemInfo lbIdentity{24, kBlack, {-77, -73}, Anchor::kLeft};
const ButtonInfo3 btNameBox{"image_login_input_box.png", 1, {79, 23}};
const ButtonInfo3 btIdentityBox{"image_login_input_box.png", 1, {79, -73}};
constexpr float kBoxScaleY = 0.8f;
const ButtonInfo3 btSave{"image_menu_shared_bt_big.png", 3, {0, -166}};
constexpr engine::Vec2 posClose{318, 218};

constexpr const char* kTitle = "实名认证";
constexpr const char* kNotice = "网安部门要求，网游需要进行实名认证";
constexpr const char* kNameCaption = "姓名:";
constexpr const char* kIdentityCaption = "身份证号:";
constexpr const char* kPassed = "已实名";
constexpr const char* kSave = "保存";
constexpr const char* kNamePrompt = "请输入姓名";
constexpr const char* kIdentityPrompt = "请输入18位身份证号码";
constexpr const char* kAlertTitle = "提示";
constexpr const char* kBadName = "请输入正确的中文姓名";
constexpr const char* kBadIdentity = "请输入正确的18位身份证号码";
} // namespace SrcMenuRealName

using namespace SrcMenuRealName;

namespace {

constexpr const char* kMarkRecord = "shiming";
constexpr char kMark = 'a';
/// Two to four Chinese characters, three bytes each.
constexpr size_t kShortestName = 4;
constexpr size_t kLongestName = 12;
constexpr size_t kIdentityLength = 18;
constexpr size_t kYearAt = 6;
constexpr size_t kYearDigits = 4;
constexpr int kEarliestYear = 1900;
constexpr int kLatestYear = 2000;
constexpr int kButtonFontSize = 24;
constexpr int kTextZ = 1;

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

void refuse(const char* message)
{
    Zorv::ShowAlert(kAlertTitle, message);
}

/// Once the mark is known to be on the device, it is not read again.
velk::PerRun<bool> sMarked;

} // namespace

bool IsValidChineseID(const std::string& id)
{
    if (id.size() != kIdentityLength || !std::all_of(id.begin(), id.end() - 1, isDigit))
        return false;
    const int year = std::stoi(id.substr(kYearAt, kYearDigits));
    const char last = id.back();
    return year >= kEarliestYear && year <= kLatestYear && (isDigit(last) || last == 'x' || last == 'X');
}

bool MenuRealName::IsRealNamed()
{
    char mark = 0;
    if (!*sMarked)
        *sMarked = Zorv::Load(kMarkRecord, &mark, sizeof mark);
    return *sMarked;
}

MenuRealName::MenuRealName(std::function<void()> onDone) : mOnDone(std::move(onDone))
{
    addChild(new velk::MyLayerColor(kDim));
    swallowTouches(this);
    addChild(centred(LoadSprite(spBG)));
    buildTexts();
    buildInputs();
}

void MenuRealName::buildTexts()
{
    addChild(centred(makeDialogTitle(kTitle, posTitle)));
    for (const auto& [info, text] : {std::pair{&lbNotice, kNotice}, std::pair{&lbNameCaption, kNameCaption},
                                     std::pair{&lbIdentityCaption, kIdentityCaption}})
        addChild(centred(LoadLabel(*info, text)));
    mName = addChild(centred(LoadLabel(lbName, IsRealNamed() ? kPassed : "")), kTextZ);
    mIdentity = addChild(centred(LoadLabel(lbIdentity, "")), kTextZ);
}

void MenuRealName::buildInputs()
{
    auto* nameBox = addChild(centred(new TextButton(
        btNameBox, "", kButtonFontSize, withPressSound([this] {
            Zorv::Text::InputString(kNamePrompt, Zorv::Text::kInputName,
                                    guarded(this, [this](bool ok, const std::string& text) { setName(ok, text); }), 0,
                                    0, "", false);
        }))));
    auto* identityBox = addChild(centred(new TextButton(
        btIdentityBox, "", kButtonFontSize, withPressSound([this] {
            Zorv::Text::InputString(kIdentityPrompt, Zorv::Text::kInputAscii,
                                    guarded(this, [this](bool ok, const std::string& text) { setIdentity(ok, text); }),
                                    0, 0, "", false);
        }))));
    for (TextButton* box : {nameBox, identityBox})
        box->setScaleY(kBoxScaleY);

    TextButton* saveButton =
        addChild(centred(new TextButton(btSave, kSave, kButtonFontSize, withPressSound([this] { save(); }))));
    saveButton->label()->setTextColor(kButtonTextColor);

    // A player whose number the form refuses can still leave it, to sign in with another account.
    Menu* menu = addChild(CreateMenu());
    menu->addChild(centred(makeCloseButton(posClose, [] { Global::LogoutPlatform(); })));
}

void MenuRealName::setName(bool ok, const std::string& text)
{
    if (!ok)
        return;
    if (text.size() < kShortestName || text.size() > kLongestName)
        refuse(kBadName);
    else
        mName->setText(text);
}

void MenuRealName::setIdentity(bool ok, const std::string& text)
{
    if (!ok)
        return;
    if (IsValidChineseID(text))
        mIdentity->setText(text);
    else
        refuse(kBadIdentity);
}

void MenuRealName::save()
{
    if (mName->text().empty())
        return refuse(kBadName);
    if (mIdentity->text().empty())
        return refuse(kBadIdentity);

    Zorv::Save(kMarkRecord, &kMark, sizeof kMark);
    *sMarked = true;
    const std::function<void()> onDone = std::move(mOnDone);
    removeFromParent();
    if (onDone)
        onDone();
}
