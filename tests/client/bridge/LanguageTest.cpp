/*
 * Checks that a language without its own text gets the first one, and no text at all gets a fixed
 * string.
 */
#include "shared/android/Language.h"

#include <gtest/gtest.h>

using namespace Zorv;

TEST(TextSrc, FollowsTheLanguageAndFallsBackOnItsFirstText)
{
    const TextSrc text("Yes", "好", nullptr);
    EXPECT_STREQ(text, "好");
    SetUsedLanguage(Lang(5));
    EXPECT_STREQ(text, "Yes");
    EXPECT_STREQ(TextSrc(nullptr), "unkonw text");
}
