/// Builds a rich-text document: a head, then runs of text. Colours are written RRGGBBAA.
#pragma once

#include <string>
#include <string_view>

class JsonString {
public:
    /// Makes any text safe to stand between the quotes of a document.
    static std::string escape(std::string_view text);

    void start(const std::string& colour, int size);
    /// The text goes in as it is, so escape() what a player wrote. The last run closes the document.
    void push(const std::string& colour, int size, const std::string& text, bool last);

    const std::string& getString() const { return mDocument; }

private:
    std::string mDocument;
};
