/// The platform's text-input dialog, and text measured as the Java side measures it.
#pragma once

#include <functional>
#include <string>

namespace Zorv::Text {

/// What is being asked for, for platforms that choose a keyboard by it.
enum EInputType { kInputNumber = 0, kInputAscii = 2, kInputName = 4, kInputAny = 6 };

/// The callback gets (confirmed, text) on a later frame and stays until the next request replaces it.
/// A secret is masked. This platform ignores the kind and the limits, so callers check what they get.
void InputString(std::string title, EInputType kind, std::function<void(bool, std::string)> callback, int limit1,
                 int limit2, std::string text, bool secret);

/// These three count in UTF-16 code units.
int GetLenght(std::string text);
int GetWordsCount(std::string text);
std::string GetSubWords(std::string text, int start, int count);

} // namespace Zorv::Text
