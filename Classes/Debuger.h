/// The debug console: in debug builds a chat line that starts with a dot is run here instead of being sent.
#pragma once

#include <string>
#include <vector>

/// The words of a text, split at spaces.
std::vector<std::string> GetCmds(const std::string& text);

class Debuger {
public:
    enum Result : int {
        /// Also for a command that is not known.
        kDone = 0,
        kNotACommand = -1,
        kNoWords = -2,
        kBadArgument = -3,
    };

    static Debuger* Get();

    static bool isConmand(const std::string& text) { return text.starts_with('.'); }

    /// Runs the command and replaces the text with its reply, which may be empty. Any other text is left alone.
    int runConmand(std::string& text);

    /// When not 0, the special animation that the forest wheel plays for a result that has none.
    int mForestSpecial = 0;
    /// When not 0, that slot's next win goes on to the bonus game, and the slot sets it back to 0.
    int mSHBonus = 0;
    int mYZMBonus = 0;
};
