/// What a player's name reads as, so that nobody passes for another player: two names that share a key are one name.
#pragma once

#include <string>
#include <string_view>

namespace PlayerText {

/// A name reads as another when the two differ only in compatibility forms (fullwidth letters, ligatures,
/// superscripts), in which spaces they use and how many in a row, in spaces and blank-looking symbols at their ends,
/// in characters that are drawn as nothing, in a combining mark given twice, or in letters that look the same, of one
/// script or of two (Unicode's confusables, as its skeletons give them). An accent is a difference that shows, so
/// "Élodie" and "Elodie" are two names. Both keys are empty for a name that reads as nothing.
struct NameKeys {
    /// Of the letters in the case they are written: a capital I reads as an l, and "ВОВ" in Cyrillic as "BOB".
    std::string asWritten;
    /// Of the letters in one case, which the confusables of capitals do not reach: "ALICE" reads as "alice".
    std::string inOneCase;
};

NameKeys nameKeys(std::string_view name);

} // namespace PlayerText
