/// The characters that are drawn as nothing, and the places where one of them is part of what a text shows: the
/// joiners, selectors and tags of emoji sequences, a selector of an ideograph's variant, and the joiners inside the
/// words of scripts whose letters join or stack. Anywhere else such a character only hides something: a name that
/// reads as another's, a text turned around, or bytes that nobody sees.
#pragma once

#include <cstddef>
#include <string_view>

namespace PlayerText {

/// Where the first invisible character stands that is no part of a sequence around it, or npos. Invisible are the
/// format characters and those that fonts draw as nothing: zero widths, joiners, direction controls, selectors,
/// fillers and tags.
size_t firstStrayInvisible(std::u32string_view text);

} // namespace PlayerText
