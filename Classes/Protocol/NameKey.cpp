#include "NameKey.h"

#include "velk/Exception.h"

#include <unicode/normalizer2.h>
#include <unicode/uchar.h>
#include <unicode/uniset.h>
#include <unicode/uspoof.h>

#include <memory>

namespace PlayerText {
namespace {

/// Shown as a gap: spaces and line breaks of every kind, and the symbols that fonts draw as an empty cell, which no
/// Unicode property marks: the blank braille pattern and the stand-in for an embedded object.
constexpr char16_t kBlankPattern[] = u"[[:White_Space:]\\u2800\\uFFFC]";
/// Drawn as nothing: joiners, direction marks, selectors, fillers and the other default-ignorable characters, and the
/// controls that are no line break.
constexpr char16_t kUnseenPattern[] = u"[[:Default_Ignorable_Code_Point:][:Cc:]]";
/// A skeleton can give what case folding maps further, and the other way round ("M" folds to "m", whose skeleton is
/// "rn"), so the two take turns until the key holds still, which no name has been seen to need more than three for.
constexpr int kMostTurns = 4;

void check(UErrorCode status, const char* what)
{
    if (U_FAILURE(status))
        throw velk::Exception(std::string("cannot read ") + what + ": " + u_errorName(status));
}

struct SpoofCheckerCloser {
    void operator()(USpoofChecker* checker) const { uspoof_close(checker); }
};

/// Its functions may be called from any thread.
class Keys {
public:
    Keys();

    NameKeys of(std::string_view name) const;

private:
    icu::UnicodeString shown(const icu::UnicodeString& decomposed) const;
    icu::UnicodeString folded(icu::UnicodeString text) const;
    static std::string spacedOnce(const icu::UnicodeString& text);

    const icu::Normalizer2* mDecompose = nullptr;
    const icu::Normalizer2* mFold = nullptr;
    std::unique_ptr<USpoofChecker, SpoofCheckerCloser> mSpoofChecker;
    icu::UnicodeSet mBlanks;
    icu::UnicodeSet mUnseen;
};

Keys::Keys()
{
    UErrorCode status = U_ZERO_ERROR;
    mDecompose = icu::Normalizer2::getNFKDInstance(status);
    mFold = icu::Normalizer2::getNFKCCasefoldInstance(status);
    mSpoofChecker.reset(uspoof_open(&status));
    mBlanks.applyPattern(icu::UnicodeString(kBlankPattern), status);
    mUnseen.applyPattern(icu::UnicodeString(kUnseenPattern), status);
    check(status, "the Unicode tables of names");
    // Frozen sets may be read from several threads at once.
    mBlanks.freeze();
    mUnseen.freeze();
}

NameKeys Keys::of(std::string_view name) const
{
    UErrorCode status = U_ZERO_ERROR;
    const icu::UnicodeString text = icu::UnicodeString::fromUTF8(icu::StringPiece(name.data(), int32_t(name.size())));
    const icu::UnicodeString seen = shown(mDecompose->normalize(text, status));
    const icu::UnicodeString inOneCase = mFold->normalize(seen, status);
    check(status, "a name");
    return {spacedOnce(folded(seen)), spacedOnce(folded(inOneCase))};
}

/// With gaps as spaces, without what is drawn as nothing, and with each combining mark once over its letter, since a
/// mark given twice is drawn over itself.
icu::UnicodeString Keys::shown(const icu::UnicodeString& decomposed) const
{
    icu::UnicodeString shown;
    icu::UnicodeString marks;
    for (int32_t at = 0; at < decomposed.length(); at = decomposed.moveIndex32(at, 1)) {
        UChar32 c = decomposed.char32At(at);
        if (mBlanks.contains(c))
            c = U' ';
        else if (mUnseen.contains(c))
            continue;
        if (u_charType(c) != U_NON_SPACING_MARK)
            marks.remove();
        else if (marks.indexOf(c) >= 0)
            continue;
        else
            marks.append(c);
        shown.append(c);
    }
    return shown;
}

icu::UnicodeString Keys::folded(icu::UnicodeString text) const
{
    UErrorCode status = U_ZERO_ERROR;
    for (int turn = 0; turn < kMostTurns; ++turn) {
        icu::UnicodeString skeleton;
        uspoof_getSkeletonUnicodeString(mSpoofChecker.get(), 0, text, skeleton, &status);
        icu::UnicodeString next = mFold->normalize(skeleton, status);
        check(status, "the skeleton of a name");
        if (next == text)
            break;
        text = std::move(next);
    }
    return text;
}

std::string Keys::spacedOnce(const icu::UnicodeString& text)
{
    icu::UnicodeString spaced;
    bool inGap = false;
    for (int32_t at = 0; at < text.length(); at = text.moveIndex32(at, 1)) {
        const UChar32 c = text.char32At(at);
        if (u_isUWhiteSpace(c)) {
            inGap = !spaced.isEmpty();
            continue;
        }
        if (inGap)
            spaced.append(u' ');
        inGap = false;
        spaced.append(c);
    }
    std::string utf8;
    spaced.toUTF8String(utf8);
    return utf8;
}

} // namespace

NameKeys nameKeys(std::string_view name)
{
    static const Keys keys;
    return keys.of(name);
}

} // namespace PlayerText
