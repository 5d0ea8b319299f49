/*
 * Turns one script line into a queue of words, then hands them out from the front. The constructor
 * does all the splitting, quoting and unescaping, so a malformed quote or escape throws before a
 * word is read. The readers then only look at the front of the queue or remove it. Whether a word
 * is a number is decided when it is asked for, from the text alone.
 */
#include "Words.h"

#include "Session.h"

#include "velk/UTF8Util.h"

#include <charconv>
#include <sstream>

namespace drive {
namespace {

// The whole word has to parse: "12" and "-0.5" are numbers, while "12px" stops early at "p" and
// gives nothing. An empty word or one with a leading "+" also gives nothing, as `from_chars`
// accepts neither.
std::optional<double> toNumber(const std::string& word)
{
    double value = 0;
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
    return error == std::errc() && end == word.data() + word.size() ? std::optional(value) : std::nullopt;
}

/// The number of so many hexadecimal digits that follow.
unsigned hexadecimal(std::istream& in, int digits)
{
    std::string text(size_t(digits), '\0');
    unsigned value = 0;
    // `read` fails if the line ends before all the digits. The pointer check catches a digit that
    // is not hexadecimal: "4g" stops after one character. "41" gives 65.
    if (!in.read(text.data(), digits) ||
        std::from_chars(text.data(), text.data() + digits, value, 16).ptr != text.data() + digits)
        throw Failure("\\x takes two hexadecimal digits, and \\u four");
    return value;
}

/// After a backslash, what it stands for: a byte, or the UTF-8 of a character.
std::string escaped(std::istream& in)
{
    constexpr int kByteDigits = 2;
    constexpr int kCharacterDigits = 4;
    switch (const int next = in.get()) {
    case 't': return "\t";
    case 'n': return "\n";
    case 'x': return std::string(1, char(hexadecimal(in, kByteDigits)));
    case 'u':
        return velk::UTF8Util::GetShared().fromUnicode(std::u32string(1, char32_t(hexadecimal(in, kCharacterDigits))));
    case std::char_traits<char>::eof(): throw Failure("a backslash ends the line");
    default: return std::string(1, char(next));
    }
}

std::string quoted(std::istream& in)
{
    // The caller has only peeked at the opening quote, so it is dropped here; otherwise the loop
    // would end on it at once.
    in.get();
    std::string word;
    for (int next = in.get(); next != '"'; next = in.get()) {
        if (next == std::char_traits<char>::eof())
            throw Failure("a quote is not closed");
        word += next == '\\' ? escaped(in) : std::string(1, char(next));
    }
    return word;
}

} // namespace

Words::Words(const std::string& line)
{
    std::istringstream in(line);
    // "#" counts only where a word would begin, so `a #b` gives one word, `a`, but `a#b` stays
    // whole. The empty quoted word `""` is still pushed as a word.
    while ((in >> std::ws).peek() != '#' && in.peek() != std::char_traits<char>::eof()) {
        std::string word;
        if (in.peek() == '"')
            word = quoted(in);
        else
            in >> word;
        mWords.push_back(std::move(word));
    }
}

bool Words::nextIsNumber() const
{
    return !empty() && toNumber(mWords.front());
}

// A word that does not match stays in the queue, so callers can try one alternative after another.
bool Words::accept(std::string_view word)
{
    if (empty() || mWords.front() != word)
        return false;
    mWords.pop_front();
    return true;
}

std::string Words::word()
{
    if (empty())
        throw Failure("the line ends too soon");
    std::string word = std::move(mWords.front());
    mWords.pop_front();
    return word;
}

double Words::number()
{
    // The word is taken before it is checked, so it is gone from the queue even when this throws.
    const std::string text = word();
    if (const auto value = toNumber(text))
        return *value;
    throw Failure("\"" + text + "\" is not a number");
}

} // namespace drive
