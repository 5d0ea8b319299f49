#include "Words.h"

#include "Session.h"

#include <charconv>
#include <iomanip>
#include <sstream>

namespace drive {
namespace {

std::optional<double> toNumber(const std::string& word)
{
    double value = 0;
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
    return error == std::errc() && end == word.data() + word.size() ? std::optional(value) : std::nullopt;
}

} // namespace

Words::Words(const std::string& line)
{
    std::istringstream in(line);
    for (std::string word; (in >> std::ws).peek() != '#' && in >> std::quoted(word);)
        mWords.push_back(word);
}

bool Words::nextIsNumber() const
{
    return !empty() && toNumber(mWords.front());
}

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
    const std::string text = word();
    if (const auto value = toNumber(text))
        return *value;
    throw Failure("\"" + text + "\" is not a number");
}

} // namespace drive
