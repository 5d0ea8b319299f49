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
    /// A format character, drawn as nothing or turning the text around, outside the emoji or the word that it belongs
    /// to: zero widths, stray joiners and selectors, direction marks.
    kInvisibleCharacter = 32,
    /// Nothing, or what shows as a gap alone: spaces, and the symbols drawn as an empty cell.
    kBlank = 33,
    kSpacesAtEnds = 34,
};

/// A letter and an address may go over several lines, with tabs, and begin with an indent; anything else is one line,
/// which may neither begin nor end with a space.
enum class Lines { One, Several };

/// Shown as a gap: spaces and line breaks of every kind, and the symbols that fonts draw as an empty cell, which no
/// Unicode property marks: the blank braille pattern and the stand-in for an embedded object.
bool looksBlank(char32_t c);

/// The first fault of the text, in the order of the faults above.
Fault faultOf(std::string_view text, Lines lines = Lines::One);

bool isFault(uint8_t result);

/// Without the spaces at its ends, which a phone's keyboard leaves after a word. Not UTF-8, it stays as it is.
std::string trimmed(std::string_view text);

/// The longest start of the line that holds at most `most` code points and ends between two characters as a reader
/// sees them, so that a cut leaves no emoji in pieces; nor does it end on a joiner, or on anything else that joined
/// the kept part to the cut one. A first character longer than `most` leaves nothing.
std::u32string cutToCharacters(std::u32string_view line, size_t most);

/// The chat line that goes out of what a player typed: without the spaces at its ends, cut to `most` code points,
/// and without a space that the cut left at its end. It is to be judged as it goes out, so that a line that the cut
/// leaves blank is refused. Not UTF-8, it stays as it is.
std::string lineToSend(std::string_view typed, size_t most);

/// Line breaks of every convention as line feeds: CR LF, and a CR alone.
std::string withLineFeeds(std::string_view text);

} // namespace PlayerText
