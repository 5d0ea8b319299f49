/// Plays script files in a session.
#pragma once

#include "Commands.h"

#include <filesystem>
#include <map>
#include <string>

namespace drive {

class ScriptRunner {
public:
    using Arguments = std::map<std::string, std::string, std::less<>>;

    explicit ScriptRunner(Session& session);

    /// Each `${NAME}` in the script's lines stands for the value of that name among the arguments. "-" is standard
    /// input. Throws `Failure`, naming the line.
    void run(const std::filesystem::path& script, const Arguments& arguments = {});

private:
    void runLines(std::istream& in, const std::filesystem::path& script, const Arguments& arguments);
    void runLine(Words words, const std::filesystem::path& folder);
    void include(Words& words, const std::filesystem::path& folder);

    Session& mSession;
    CommandTable mCommands;
};

} // namespace drive
