/*
 * Finds character boundaries with ICU's break iterator and reports them as counts of code points.
 * ICU works on UTF-16, so the text is converted first, and each boundary, an offset in UTF-16
 * units, is turned back into code points on the way out. The iterator is kept per thread and
 * shared by all calls on that thread, so each call sets its own text before it moves the iterator.
 */
#include "Characters.h"

#include "velk/Exception.h"

#include <unicode/brkiter.h>

#include <memory>

namespace PlayerText {
namespace {

/// An iterator may serve one thread at a time, and making one reads its rules anew.
icu::BreakIterator& characterIterator()
{
    // Made at the thread's first call and kept until the thread ends. If making it throws, the
    // variable stays uninitialised and the next call tries again.
    thread_local const std::unique_ptr<icu::BreakIterator> iterator = [] {
        // ICU functions do nothing when handed a status that already holds a failure, so it must
        // start as success.
        UErrorCode status = U_ZERO_ERROR;
        // Owned before the status is checked, so that the throw below leaks nothing. The root
        // locale keeps the boundaries the same whatever the language of the device.
        std::unique_ptr<icu::BreakIterator> made(
            icu::BreakIterator::createCharacterInstance(icu::Locale::getRoot(), status));
        // True for errors only: ICU's warnings are negative codes and pass.
        if (U_FAILURE(status))
            throw velk::Exception(std::string("cannot read the rules of characters: ") + u_errorName(status));
        return made;
    }();
    return *iterator;
}

} // namespace

// Empty text gives an empty list. For "e", U+0301, U+1F600 the UTF-16 form has 4 units with
// boundaries at 2 and 4, and the result is {2, 3}: the accent belongs to the "e", and the emoji's
// two units are one code point.
std::vector<size_t> characterEnds(std::u32string_view text)
{
    // A value that is no valid code point becomes U+FFFD, still one code point, so the ends keep
    // matching positions in the caller's text.
    const icu::UnicodeString units =
        icu::UnicodeString::fromUTF32(reinterpret_cast<const UChar32*>(text.data()), int32_t(text.size()));
    icu::BreakIterator& characters = characterIterator();
    // The iterator refers to this string instead of copying it, so the string must stay alive and
    // unchanged until the loop is done.
    characters.setText(units);
    std::vector<size_t> ends;
    size_t codePoints = 0;
    int32_t start = characters.first();
    for (int32_t end = characters.next(); end != icu::BreakIterator::DONE; start = end, end = characters.next()) {
        // Only the units since the last boundary are counted, which keeps the whole walk linear.
        // In the example above, units 2 to 4 add 1 to the 2 counted before.
        codePoints += size_t(units.countChar32(start, end - start));
        ends.push_back(codePoints);
    }
    return ends;
}

} // namespace PlayerText
