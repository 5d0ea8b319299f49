/// Plays script files in a session.
#pragma once

#include "Commands.h"

#include <filesystem>

namespace drive {

class ScriptRunner {
public:
    explicit ScriptRunner(Session& session);

    /// "-" is standard input. Throws `Failure`, naming the line.
    void run(const std::filesystem::path& script);

private:
    void runLines(std::istream& in, const std::filesystem::path& script);
    void runLine(Words words, const std::filesystem::path& folder);

    Session& mSession;
    CommandTable mCommands;
};

} // namespace drive
