/// One line of a script, read a word at a time. A word that is missing or of the wrong kind throws `Failure`.
#pragma once

#include <deque>
#include <string>

namespace drive {

class Words {
public:
    /// Double quotes make one word of several; outside them "#" starts a comment. Inside them a backslash gives a quote
    /// or a backslash, \t and \n a tab and a line feed, \xHH any byte and \uHHHH the UTF-8 of that character.
    explicit Words(const std::string& line);

    bool empty() const { return mWords.empty(); }
    bool nextIsNumber() const;
    /// Takes the next word if it is that one.
    bool accept(std::string_view word);

    std::string word();
    double number();
    double numberOr(double fallback) { return nextIsNumber() ? number() : fallback; }

private:
    std::deque<std::string> mWords;
};

} // namespace drive
