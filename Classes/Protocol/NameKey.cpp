#include "NameKey.h"

#include "PlayerText.h"

#include "velk/Exception.h"

#include <unicode/normalizer2.h>
#include <unicode/uchar.h>
#include <unicode/uniset.h>
#include <unicode/uscript.h>
#include <unicode/uspoof.h>

#include <memory>

namespace PlayerText {
namespace {

/// Drawn as nothing: joiners, direction marks, selectors, fillers and the other default-ignorable characters, and the
/// controls that are no line break.
constexpr char16_t kUnseenPattern[] = u"[[:Default_Ignorable_Code_Point:][:Cc:]]";
/// Where the confusables also join letters of one script that its readers tell apart ("鹃" and "鹂", "ث" and "پ").
constexpr char16_t kOwnLookalikesPattern[] = u"[[:Script=Han:][:Script=Arabic:]]";
/// Capitals, of which those that look like a small letter stay themselves in the key that puts look-alikes in one case.
constexpr char16_t kCapitalsPattern[] = u"[:Changes_When_Casefolded:]";
/// The small palochka, which Unicode's data takes for an i, and which the client's font draws as an l.
constexpr UChar32 kPalochka = 0x04CF;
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

icu::UnicodeString fromUtf32(std::u32string_view text)
{
    icu::UnicodeString utf16;
    for (const char32_t c : text)
        utf16.append(UChar32(c));
    return utf16;
}

std::u32string toUtf32(const icu::UnicodeString& text)
{
    std::u32string utf32;
    for (int32_t at = 0; at < text.length(); at = text.moveIndex32(at, 1))
        utf32 += char32_t(text.char32At(at));
    return utf32;
}

/// Its functions may be called from any thread.
class Keys {
public:
    Keys();

    NameKeys of(std::string_view name) const;
    icu::UnicodeString inOneCase(const icu::UnicodeString& text) const;
    icu::UnicodeString lookalikesInOneCase(const icu::UnicodeString& text) const
    {
        return lookalikes(inOneCase(text), *mFold);
    }

private:
    void findCapitalsLikeSmall(UErrorCode& status);
    /// With look-alikes as one, until they hold still, where `normalizer` puts what each skeleton gives.
    icu::UnicodeString lookalikes(icu::UnicodeString text, const icu::Normalizer2& normalizer) const;
    icu::UnicodeString shown(const icu::UnicodeString& decomposed) const;
    /// Each letter as its skeleton reads it, but for those kept apart within their script, and when
    /// `capitalsStay`, the capitals that look like a small letter.
    icu::UnicodeString skeleton(const icu::UnicodeString& text, bool capitalsStay) const;
    bool keptApartInItsScript(UChar32 c) const;
    static std::string spacedOnce(const icu::UnicodeString& text);

    const icu::Normalizer2* mDecompose = nullptr;
    const icu::Normalizer2* mCanonical = nullptr;
    const icu::Normalizer2* mFold = nullptr;
    std::unique_ptr<USpoofChecker, SpoofCheckerCloser> mSpoofChecker;
    icu::UnicodeSet mUnseen;
    icu::UnicodeSet mOwnLookalikes;
    icu::UnicodeSet mCapitalsLikeSmall;
};

Keys::Keys()
{
    UErrorCode status = U_ZERO_ERROR;
    mDecompose = icu::Normalizer2::getNFKDInstance(status);
    mCanonical = icu::Normalizer2::getNFDInstance(status);
    mFold = icu::Normalizer2::getNFKCCasefoldInstance(status);
    mSpoofChecker.reset(uspoof_open(&status));
    mUnseen.applyPattern(icu::UnicodeString(kUnseenPattern), status);
    mOwnLookalikes.applyPattern(icu::UnicodeString(kOwnLookalikesPattern), status);
    findCapitalsLikeSmall(status);
    check(status, "the Unicode tables of names");
    // Frozen sets may be read from several threads at once.
    for (icu::UnicodeSet* set : {&mUnseen, &mOwnLookalikes, &mCapitalsLikeSmall})
        set->freeze();
}

void Keys::findCapitalsLikeSmall(UErrorCode& status)
{
    const icu::UnicodeSet capitals(icu::UnicodeString(kCapitalsPattern), status);
    for (int32_t range = 0; U_SUCCESS(status) && range < capitals.getRangeCount(); ++range) {
        for (UChar32 c = capitals.getRangeStart(range); c <= capitals.getRangeEnd(range); ++c) {
            icu::UnicodeString looksLike;
            uspoof_getSkeletonUnicodeString(mSpoofChecker.get(), 0, icu::UnicodeString(c), looksLike, &status);
            for (int32_t at = 0; at < looksLike.length(); at = looksLike.moveIndex32(at, 1)) {
                if (u_isULowercase(looksLike.char32At(at)))
                    mCapitalsLikeSmall.add(c);
            }
        }
    }
}

NameKeys Keys::of(std::string_view name) const
{
    UErrorCode status = U_ZERO_ERROR;
    const icu::UnicodeString text = icu::UnicodeString::fromUTF8(icu::StringPiece(name.data(), int32_t(name.size())));
    const icu::UnicodeString seen = shown(mDecompose->normalize(text, status));
    check(status, "a name");
    return {spacedOnce(lookalikes(seen, *mDecompose)), spacedOnce(lookalikesInOneCase(seen)),
            spacedOnce(inOneCase(skeleton(seen, true)))};
}

icu::UnicodeString Keys::inOneCase(const icu::UnicodeString& text) const
{
    UErrorCode status = U_ZERO_ERROR;
    icu::UnicodeString folded = mCanonical->normalize(mFold->normalize(text, status), status);
    check(status, "a text in one case");
    return folded;
}

icu::UnicodeString Keys::lookalikes(icu::UnicodeString text, const icu::Normalizer2& normalizer) const
{
    UErrorCode status = U_ZERO_ERROR;
    for (int turn = 0; turn < kMostTurns; ++turn) {
        icu::UnicodeString next = mCanonical->normalize(normalizer.normalize(skeleton(text, false), status), status);
        check(status, "the skeleton of a name");
        if (next == text)
            break;
        text = std::move(next);
    }
    return text;
}

/// With gaps as spaces, without what is drawn as nothing, and with each combining mark once over its letter, since a
/// mark given twice is drawn over itself.
icu::UnicodeString Keys::shown(const icu::UnicodeString& decomposed) const
{
    icu::UnicodeString shown;
    icu::UnicodeString marks;
    for (int32_t at = 0; at < decomposed.length(); at = decomposed.moveIndex32(at, 1)) {
        UChar32 c = decomposed.char32At(at);
        if (looksBlank(char32_t(c)))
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

icu::UnicodeString Keys::skeleton(const icu::UnicodeString& text, bool capitalsStay) const
{
    // A skeleton maps each character on its own, so a text may be read in runs.
    UErrorCode status = U_ZERO_ERROR;
    icu::UnicodeString skeleton;
    icu::UnicodeString run;
    const auto endRun = [&] {
        icu::UnicodeString looksLike;
        uspoof_getSkeletonUnicodeString(mSpoofChecker.get(), 0, run, looksLike, &status);
        skeleton.append(looksLike);
        run.remove();
    };
    for (int32_t at = 0; at < text.length(); at = text.moveIndex32(at, 1)) {
        UChar32 c = text.char32At(at);
        if (c == kPalochka)
            c = U'l';
        if ((capitalsStay && mCapitalsLikeSmall.contains(c)) || keptApartInItsScript(c)) {
            endRun();
            skeleton.append(c);
        } else {
            run.append(c);
        }
    }
    endRun();
    check(status, "the skeleton of a name");
    return skeleton;
}

bool Keys::keptApartInItsScript(UChar32 c) const
{
    if (!mOwnLookalikes.contains(c))
        return false;
    UErrorCode status = U_ZERO_ERROR;
    icu::UnicodeString looksLike;
    uspoof_getSkeletonUnicodeString(mSpoofChecker.get(), 0, icu::UnicodeString(c), looksLike, &status);
    const UScriptCode script = uscript_getScript(c, &status);
    bool inItsScript = true;
    for (int32_t at = 0; at < looksLike.length(); at = looksLike.moveIndex32(at, 1)) {
        const UScriptCode other = uscript_getScript(looksLike.char32At(at), &status);
        inItsScript = inItsScript && (other == script || other == USCRIPT_INHERITED);
    }
    check(status, "the script of a letter");
    return inItsScript;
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

const Keys& keys()
{
    static const Keys keys;
    return keys;
}

} // namespace

NameKeys nameKeys(std::string_view name)
{
    return keys().of(name);
}

std::u32string foldedInOneCase(std::u32string_view text)
{
    return toUtf32(keys().inOneCase(fromUtf32(text)));
}

std::u32string lookalikesInOneCase(std::u32string_view text)
{
    return toUtf32(keys().lookalikesInOneCase(fromUtf32(text)));
}

} // namespace PlayerText
