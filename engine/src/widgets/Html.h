/// Reduces a web page to what a `WebView` shows.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine::html {

struct Block {
    enum class Kind { Title, Heading, Text, Link };

    Kind kind = Kind::Text;
    std::string text;
    /// Of a link, as written.
    std::string address;
};

/// Takes any bytes. Each link is a block of its own.
std::vector<Block> readBlocks(std::string_view page);

/// The address that a link on the page at `base` leads to.
std::string resolve(const std::string& base, const std::string& address);

} // namespace engine::html
