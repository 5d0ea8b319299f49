/// The device's own services: identity, clipboard, pictures, location, the back key and leaving the app.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace Zorv {

/// Asked for once and kept. It is a tourist's only credential, so it must never reach the log.
std::string GetDeviceID(bool = false);

/// The text with the device id blanked out, fit for the log.
std::string withoutDeviceID(std::string text);

std::string GetIMEI();
std::string GetPackageName();
void copyPasteBoard(const std::string& text);

/// Takes a photo (camera not 0) or picks a picture. A newer request replaces the callback of an unanswered one.
bool SelectImage(int camera, std::function<void(bool, std::vector<char>)> callback, int width, int height);

/// True when the request started; the callback then gets the place.
bool GetCity(std::function<void(std::string)> callback);

void ExitGame();
void exitGame();

/// The action returns true when it handled the key. It runs on the Java side's thread; an empty one removes it.
void SetOnBackAction(std::function<bool()> action);

/// The low bits of the POSIX thread id, enough to tell threads apart in the log.
int getThreadID();

// This platform has nothing behind these.
inline void saveImageToAlbum(const std::string& /*path*/, std::function<void(bool)> /*callback*/) {}
inline void InitLocation() {}
inline void clearNotification() {}

} // namespace Zorv
