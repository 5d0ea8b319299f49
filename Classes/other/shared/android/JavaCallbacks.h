/// The eight ways in which the Java side enters the native core. Each is defined beside the request that it answers.
///
/// They may be called on any thread. All but `init` and `onBack` hand their work to the main thread, so whoever waits
/// hears of it on a later frame.
#pragma once

#include <string>

namespace Zorv::Callbacks {

/// The result of an SDK command. The command "error" shows the result as an alert.
void OnResult(const std::string& command, const std::string& result);

/// The file of the photo or picture; an empty path when there is none.
void OnSelectResult(const std::string& path);

/// The device's place; an empty text falls back on the IP lookup.
void OnLocateResult(std::string place);

void init(std::string packageName);

/// Runs the back action on the calling thread; true when the key was handled.
bool onBack();

void OnCloseWebView();
void OnInputResult(bool confirmed, std::string text);
void OnAlertCallBack(int buttonIndex);

} // namespace Zorv::Callbacks
