/*
 * Plays the Java side of the client on a desktop. The constructor sets the folders, installs the
 * settings, fills a table of methods and hands it to setJavaSide(); calls from the client then
 * land in the lambdas defined here. Some return their value straight away, others report later
 * through Callbacks, for instance once the player has answered a dialog. The destructor keeps the
 * table in place until the client has been torn down.
 */
#include "desktop/DesktopHost.h"

#include "AppDelegate.h"
#include "Protocol/Client.h"
#include "desktop/HttpClient.h"
#include "desktop/System.h"
#include "desktop/Thumbnail.h"
#include "engine/Application.h"
#include "engine/Files.h"
#include "engine/Stage.h"
#include "engine/WebView.h"
#include "shared/android/JavaCallbacks.h"
#include "shared/android/JavaMethods.h"
#include "shared/android/SaveRecord.h"
#include "velk/Settings.h"

#include <filesystem>
#include <stdexcept>

using namespace engine;
using namespace Zorv;

namespace desktop {
namespace {

constexpr const char* kPackageName = "gamehall.desktop";
constexpr const char* kDeviceIdFile = "device-id";
constexpr const char* kPictureFile = "picked.jpg";
constexpr const char* kProfileFolder = "profile/";
// Page fetches run on the main thread, hence the limit of 8 seconds; 2 << 20 is 2 MiB, or 2097152
// bytes.
constexpr HttpClient kPageClient{.totalTimeout = std::chrono::seconds(8), .maxBodyBytes = 2 << 20};

// Throws when the argument is absent (std::out_of_range) or is not a string
// (std::bad_variant_access).
const std::string& textAt(const JavaArguments& arguments, size_t index)
{
    return std::get<std::string>(arguments.at(index));
}

/// A void method.
JavaFunction procedure(std::function<void(const JavaArguments&)> body)
{
    return [body = std::move(body)](const JavaArguments& arguments) {
        body(arguments);
        return JavaValue();
    };
}

void installSettings(const std::string& gateHost)
{
    // Without this, a missing folder would be reported as a missing settings file.
    std::error_code ignored;
    if (!std::filesystem::is_directory(files::assetsFolder(), ignored))
        throw std::runtime_error("no assets folder at " + files::assetsFolder() + " (build it, or give --assets)");
    velk::Settings settings = velk::Settings::load(files::assetsFolder() + "settings.json");
    // An empty name keeps the hosts from settings.json. The change is made before install(), so
    // that the packaged hosts are not installed first.
    if (!gateHost.empty())
        settings.setGateHost(gateHost);
    velk::Settings::install(std::move(settings));
}

/// The client knows its start-up file by one name only, so a copy under that name goes first on the search path.
void useInitFile(const std::string& path)
{
    const std::optional<std::string> content = files::read(std::filesystem::absolute(path));
    if (!content)
        throw std::runtime_error("cannot read " + path);
    const std::string folder = files::documentFolder() + kProfileFolder;
    std::filesystem::create_directories(folder);
    if (!replacePrivateFile(folder + "init.json", *content))
        throw std::runtime_error("cannot write to " + folder);
    files::addSearchPath(folder, true);
}

/// Blocks the following frame, as the client's own fetches do, and so gives up early.
void fetchPage(const std::string& url, std::function<void(std::optional<std::string>)> done)
{
    runOnMainThread([url, done = std::move(done)] { done(kPageClient.get(url)); });
}

void reportNoPicture(std::string reason)
{
    new AlertDialog("Picture", std::move(reason), {}, [](int) { Callbacks::OnSelectResult(""); });
}

void pickPicture(int width, int height)
{
    // Captures by value, since the answer comes after this function has returned. Each branch ends
    // in one OnSelectResult(), directly or through reportNoPicture(); a branch without it would
    // leave the client with no reply.
    new InputDialog({.title = "Type or paste the path of a picture"}, [=](bool confirmed, const std::string& path) {
        const std::string picked = files::documentFolder() + kPictureFile;
        if (!confirmed)
            Callbacks::OnSelectResult("");
        else if (writeThumbnail(path, picked, width, height))
            Callbacks::OnSelectResult(picked);
        else
            reportNoPicture("That file could not be read as a picture.");
    });
}

} // namespace

DesktopHost::DesktopHost(Application& application, HostOptions options)
    : mApplication(application), mOptions(std::move(options))
{
    // The folders come first: installSettings() reads from the assets folder, while useInitFile()
    // and the device id use the document folder.
    files::setAssetsFolder(std::filesystem::absolute(mOptions.assetsFolder));
    files::setDocumentFolder(std::filesystem::absolute(mOptions.dataFolder));
    installSettings(mOptions.gateHost);
    if (!mOptions.initFile.empty())
        useInitFile(mOptions.initFile);

    const std::string deviceId = loadOrCreateDeviceId(files::documentFolder() + kDeviceIdFile);
    // Must exist before setJavaSide(), because the kSdkCall method dereferences it.
    mSdk.emplace(deviceId);

    const auto methods = std::make_shared<JavaMethodTable>();
    defineDeviceMethods(*methods, deviceId);
    defineNetMethods(*methods);
    defineDialogMethods(*methods);
    methods->define(Java::kSdkCall,
                    procedure([this](const auto& call) { mSdk->call(textAt(call, 0), textAt(call, 1)); }));
    setJavaSide(methods);

    WebView::setFetcher(fetchPage);
    Callbacks::init(kPackageName);
    mApplication.setBackHandler([this] {
        onBackKey();
        return true;
    });
}

DesktopHost::~DesktopHost()
{
    // The stage, the client and the app delegate go while the table is still installed, so that
    // Java calls made during their shutdown find their methods. mSdk and mOptions, which the
    // lambdas reach through this, are still there, since members are destroyed after the
    // destructor's body.
    stage().clear();
    Client::Reset();
    releaseAppDelegate();
    mApplication.setBackHandler(nullptr);
    setJavaSide(nullptr);
}

void DesktopHost::useGate(const std::string& host)
{
    velk::Settings settings = velk::Settings::current();
    settings.setGateHost(host);
    velk::Settings::install(std::move(settings));
}

bool DesktopHost::launch()
{
    startAppDelegate();
    return mApplication.launch();
}

AlertDialog* DesktopHost::alert() const
{
    return dynamic_cast<AlertDialog*>(Dialog::topmost());
}

InputDialog* DesktopHost::textInput() const
{
    return dynamic_cast<InputDialog*>(Dialog::topmost());
}

void DesktopHost::defineDeviceMethods(JavaMethodTable& methods, const std::string& deviceId)
{
    // Keeps its own copy, because the caller's string ends with the constructor.
    methods.define(Java::kGetDeviceID, [deviceId](const auto&) { return deviceId; });
    methods.define(Java::kGetIMEI, [](const auto&) { return std::string(); });
    methods.define(Java::kCopyPasteBoard, procedure([](const auto& call) { keyboard::setClipboard(textAt(call, 0)); }));
    methods.define(Java::kExitGame, procedure([this](const auto&) { mApplication.quit(); }));

    methods.define(Java::kTakePhoto, procedure([](const auto&) {
                       reportNoPicture("The camera cannot be used here. Choose a picture from the album instead.");
                   }));
    methods.define(Java::kSelectImage, procedure([](const JavaArguments& call) {
                       pickPicture(std::get<int>(call.at(0)), std::get<int>(call.at(1)));
                   }));

    // With no place from the device, the client looks its address up.
    methods.define(Java::kLocate, [](const auto&) {
        // Deferred, so that the client has its true back before the result arrives.
        runOnMainThread([] { Callbacks::OnLocateResult(""); });
        return true;
    });
}

void DesktopHost::defineNetMethods(JavaMethodTable& methods)
{
    // The two transfers hold nothing of the host: a download thread may outlive it.
    methods.define(Java::kGetDataOfURL, [](const auto& call) {
        // A failed download gives an empty JavaValue, a page without any bytes an empty vector.
        const auto body = HttpClient().get(textAt(call, 0));
        return body ? JavaValue(std::vector<char>(body->begin(), body->end())) : JavaValue();
    });
    methods.define(Java::kPostData, [](const auto& call) {
        // Swapped on purpose: post() takes the call's argument 1 first, then argument 0.
        const auto body = HttpClient().post(textAt(call, 1), textAt(call, 0));
        return body ? JavaValue(*body) : JavaValue();
    });

    methods.define(Java::kSendMailOutAppTo, [this](const auto& call) {
        return openLink(mailLink(textAt(call, 0), textAt(call, 1), textAt(call, 2)));
    });
    methods.define(Java::kOpenLinkInBrowser, procedure([this](const auto& call) { openLink(textAt(call, 0)); }));
    methods.define(Java::kOpenLinkInApp, procedure([this](const auto& call) { openPage(textAt(call, 0)); }));
}

void DesktopHost::defineDialogMethods(JavaMethodTable& methods)
{
    // Arguments 0 and 1 are the title and the message, the rest are captions: four arguments make
    // two buttons, and two arguments leave it to AlertDialog to add one.
    const JavaFunction showAlert = procedure([](const JavaArguments& call) {
        std::vector<std::string> buttons;
        for (size_t i = 2; i < call.size(); ++i)
            buttons.push_back(textAt(call, i));
        new AlertDialog(textAt(call, 0), textAt(call, 1), buttons, Callbacks::OnAlertCallBack);
    });
    // One entry for each number of buttons, from 0 to one less than the size of methodCode. They
    // share one function, which counts its own arguments.
    for (size_t buttons = 0; buttons < velk::methodCode.size(); ++buttons)
        methods.define(Java::showAlert(buttons), showAlert);

    methods.define(Java::kInputString, procedure([](const JavaArguments& call) {
                       const bool secret = std::get<int>(call.at(4)) == Java::kSecretInput;
                       new InputDialog({textAt(call, 0), textAt(call, 1), textAt(call, 2), textAt(call, 3), secret},
                                       Callbacks::OnInputResult);
                   }));
}

bool DesktopHost::openLink(const std::string& link) const
{
    // The question below is still open when this returns; false says that nothing opened the link,
    // not what the player chose.
    if (mOptions.openLink && mOptions.openLink(link))
        return true;
    ask("Link", "No program here opens this link:\n" + link, "Copy", [link](bool agreed) {
        if (agreed)
            keyboard::setClipboard(link);
    });
    return false;
}

// The one in-app page takes payments, which needs a real browser. The dialog stands for the page until it is closed.
void DesktopHost::openPage(const std::string& link) const
{
    // Opened before the link is tried, so that the question which openLink() may ask lies above
    // this dialog and is answered first.
    new AlertDialog("Web page", "Finish in your browser, then come back here.", {"Done"},
                    [](int) { Callbacks::OnCloseWebView(); });
    openLink(link);
}

void DesktopHost::onBackKey()
{
    // An open dialog takes the key even if Escape presses nothing in it. Next the client may use
    // it, and failing that the player is asked about leaving.
    if (Dialog* dialog = Dialog::topmost())
        dialog->onKey(Key::Escape);
    else if (!Callbacks::onBack())
        confirmExit([&application = mApplication] { application.quit(); });
}

} // namespace desktop
