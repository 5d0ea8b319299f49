/*
 * Opens Java's input dialog and delivers its answer to the one stored callback, and measures and
 * cuts texts by converting them to UTF-16 first.
 */
#include "shared/android/TextInput.h"

#include "engine/Stage.h"
#include "shared/android/JavaCallbacks.h"
#include "shared/android/JavaMethods.h"

using namespace engine;

namespace Zorv {
namespace {

const std::string kConfirmText = "好";
const std::string kCancelText = "取消";

std::function<void(bool, std::string)> onInput;

} // namespace

void Text::InputString(std::string title, EInputType, std::function<void(bool, std::string)> callback, int, int,
                       std::string text, bool secret)
{
    // Stored before the dialog opens, so that an answer finds it.
    onInput = std::move(callback);
    const int mode = secret ? Java::kSecretInput : Java::kPlainInput;
    Java::require(Java::kInputString, "error")({std::move(title), std::move(text), kConfirmText, kCancelText, mode});
}

void Callbacks::OnInputResult(bool confirmed, std::string text)
{
    runOnMainThread([confirmed, text = std::move(text)] {
        // A copy runs, because the callback may ask again and so replace itself.
        if (const auto callback = onInput)
            callback(confirmed, text);
    });
}

// A character outside the basic plane, such as most emoji, counts as two.
int Text::GetLenght(std::string text)
{
    return static_cast<int>(toJavaChars(text).size());
}

int Text::GetWordsCount(std::string text)
{
    return GetLenght(std::move(text));
}

std::string Text::GetSubWords(std::string text, int start, int count)
{
    const std::u16string units = toJavaChars(text);
    // Substr would throw for a start past the end, and a negative count would turn into a huge
    // one. A count that is too large is cut: "abcd" from 2 for 10 gives "cd".
    if (start < 0 || count < 0 || start >= std::ssize(units))
        return {};
    return fromJavaChars(units.substr(start, count));
}

} // namespace Zorv
