#include "ScriptRunner.h"

#include "velk/Format.h"

#include <fstream>
#include <iostream>

namespace drive {

ScriptRunner::ScriptRunner(Session& session) : mSession(session), mCommands(playerCommands())
{
    mCommands.merge(lookingCommands());
    mCommands.merge(serverCommands());
    mCommands.merge(fileCommands());
    mCommands.merge(steadyCommands());
}

void ScriptRunner::run(const std::filesystem::path& script)
{
    if (script == "-")
        return runLines(std::cin, script);

    std::ifstream file(script);
    if (!file)
        throw Failure("cannot read " + script.string());
    runLines(file, script);
}

void ScriptRunner::runLines(std::istream& in, const std::filesystem::path& script)
{
    std::string line;
    for (int number = 1; std::getline(in, line); ++number) {
        try {
            runLine(Words(line), script.parent_path());
            mSession.witness().check();
        } catch (const std::exception& error) {
            throw Failure(velk::format("%s:%d: %s\n%s", script.c_str(), number, line.c_str(), error.what()));
        }
    }
}

void ScriptRunner::runLine(Words words, const std::filesystem::path& folder)
{
    if (words.empty())
        return;

    if (words.accept("repeat")) {
        for (auto times = long(words.number()); times > 0; --times)
            runLine(words, folder);
        return;
    }

    // What random play or a first visit leaves on the screen varies, and a shared step passes it where it shows.
    if (words.accept("if")) {
        if (readCondition(mSession, words)())
            runLine(words, folder);
        return;
    }

    const std::string name = words.word();
    if (name == "include")
        run(folder / words.word());
    else if (const auto command = mCommands.find(name); command != mCommands.end())
        command->second(mSession, words);
    else
        throw Failure("no such command");

    if (!words.empty())
        throw Failure("\"" + words.word() + "\" is one word too many");
}

} // namespace drive
