/// What a player's name reads as, so that nobody passes for another player: two names that share a key of one kind
/// are one name.
#pragma once

#include <string>
#include <string_view>

namespace PlayerText {

/// A name reads as another when the two differ only in compatibility forms (fullwidth letters, ligatures,
/// superscripts), in which spaces they use and how many in a row, in spaces and blank-looking symbols at their ends,
/// in characters that are drawn as nothing, in a combining mark given twice, or in letters that look the same, of one
/// script or of two (Unicode's confusables, as its skeletons give them, but for those that the data finds alike
/// within the Han and the Arabic script, where they are different letters to their readers). An accent is a
/// difference that shows, so "Élodie" and "Elodie" are two names. All keys are empty for a name that reads as nothing.
///
/// Each key meets only keys of its own kind: looking alike and being one letter in another case do not add up, or a
/// capital I, which looks like an l, would be an L.
struct NameKeys {
    /// Of the letters in the case they are written: a capital I reads as an l, and "ВОВ" in Cyrillic as "BOB".
    std::string asWritten;
    /// Of the letters in one case, which the confusables of capitals do not reach: "ALICE" reads as "alice".
    std::string inOneCase;
    /// Of the letters taken for those they look like and then put in one case, so that "НUGO" in Cyrillic reads as
    /// "hugo". A capital that looks like a small letter stays itself here: "Ian" is no "Lan".
    std::string lookedAtInOneCase;
};

NameKeys nameKeys(std::string_view name);

/// A text in one case as names are compared: compatibility forms and case folded and what is drawn as nothing left
/// out. The result is decomposed, so that the pieces of a text folded one by one join up as the whole would.
std::u32string foldedInOneCase(std::u32string_view text);
/// The same with the letters that look alike as one, as the names' key in one case holds them.
std::u32string lookalikesInOneCase(std::u32string_view text);

} // namespace PlayerText
