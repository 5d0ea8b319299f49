#include "engine/JavaCall.h"

#include <gtest/gtest.h>

using namespace engine;

TEST(JavaCall, FindsAMethodByClassNameAndSignature)
{
    const JavaMethod twice{"a/B", "twice", "(I)I"};
    EXPECT_FALSE(findStaticJavaMethod(twice));

    const auto table = std::make_shared<JavaMethodTable>();
    table->define(twice, [](const JavaArguments& arguments) { return 2 * std::get<int>(arguments[0]); });
    setJavaSide(table);

    EXPECT_EQ(javaCast<int>(findStaticJavaMethod(twice)({21})), 42);
    EXPECT_FALSE(findStaticJavaMethod({"a/C", "twice", "(I)I"}));
    EXPECT_FALSE(findStaticJavaMethod({"a/B", "twice", "(J)I"}));
}

TEST(JavaChars, KeepWellFormedTextBothWays)
{
    const std::string text("a\0é好😀\U0010FFFF", 15);
    const std::u16string units(u"a\0é好😀\U0010FFFF", 8);
    EXPECT_EQ(toJavaChars(text), units);
    EXPECT_EQ(fromJavaChars(units), text);
}

TEST(JavaChars, ReplaceWhatIsIllFormed)
{
    // A stray tail, a bad lead, a cut sequence, an overlong form, a surrogate, and a value past the last code point:
    // one replacement for each start of a sequence that could still have become a character, else for each byte.
    const struct {
        const char* bad;
        size_t replacements;
    } cases[] = {{"\x80", 1},     {"\xFF", 1},         {"\xE5\xA5", 1},
                 {"\xC0\xAF", 2}, {"\xED\xA0\x80", 3}, {"\xF4\x90\x80\x80", 4}};
    for (const auto& c : cases) {
        const std::u16string replaced(c.replacements, u'\uFFFD');
        EXPECT_EQ(toJavaChars(std::string("<") + c.bad + ">"), u"<" + replaced + u">") << c.bad;
        EXPECT_EQ(toJavaChars(c.bad), replaced) << c.bad;
    }
    EXPECT_EQ(fromJavaChars(std::u16string{0xDE00, u'a', 0xD83D}), "\uFFFDa\uFFFD");
}
