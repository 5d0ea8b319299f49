/// The rule for every text that a player writes for others to read: names, letters, chat lines and delivery details.
/// The server holds each such text to it and refuses one that breaks it with the fault as the reply's result, the
/// same in every reply, so that the client can say what is wrong.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace PlayerText {

/// They lie clear of the results that the replies have of their own.
enum Fault : uint8_t {
    kFine = 0,
    kNotUtf8 = 30,
    /// Such as NUL, a tab, a line break or ESC, which cut a name short or spread it over lines.
    kControlCharacter = 31,
    /// A format character, drawn as nothing or turning the text around: zero widths, joiners and direction marks.
    kInvisibleCharacter = 32,
    /// Nothing, or spaces alone.
    kBlank = 33,
    kSpacesAtEnds = 34,
};

/// A letter and an address may go over several lines; anything else is one line.
enum class Lines { One, Several };

/// The first fault of the text, in the order of the faults above.
Fault faultOf(std::string_view text, Lines lines = Lines::One);

bool isFault(uint8_t result);

} // namespace PlayerText
