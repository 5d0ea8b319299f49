/*
 * Plays a script line by line: fills in the arguments, splits the line into words and hands them
 * to the command that the first word names. `repeat` and `if` send the rest of their line through
 * the same path again, and `include` runs another script. Commands take words off the shared
 * `Words`, so any left over are an error. The first failure ends the whole run.
 */
#include "ScriptRunner.h"

#include "velk/Format.h"

#include <fstream>
#include <iostream>

namespace drive {

ScriptRunner::ScriptRunner(Session& session) : mSession(session), mCommands(playerCommands())
{
    // Merging leaves names already present alone, so on a clash the earlier table wins.
    mCommands.merge(lookingCommands());
    mCommands.merge(serverCommands());
    mCommands.merge(fileCommands());
    mCommands.merge(steadyCommands());
}

namespace {

constexpr std::string_view kOpening = "${";
constexpr char kClosing = '}';
constexpr char kGiven = '=';

// Inserted values are not searched again, so a `${` inside one stays as it is. With WHO=door, `tap
// ${WHO}` opens at 4 and closes at 9, which leaves a name of 3 characters and gives `tap door`.
std::string withArguments(const std::string& line, const ScriptRunner::Arguments& arguments)
{
    std::string expanded;
    size_t from = 0;
    for (size_t at = line.find(kOpening); at != line.npos; at = line.find(kOpening, from)) {
        const size_t end = line.find(kClosing, at);
        if (end == line.npos)
            throw Failure("\"${\" is not closed");
        const std::string_view name = std::string_view(line).substr(at + kOpening.size(), end - at - kOpening.size());
        const auto argument = arguments.find(name);
        if (argument == arguments.end())
            throw Failure("the include gives no " + std::string(name));
        expanded.append(line, from, at - from).append(argument->second);
        from = end + 1;
    }
    return expanded.append(line, from);
}

} // namespace

void ScriptRunner::run(const std::filesystem::path& script, const Arguments& arguments)
{
    // "-" has no parent folder, so its includes are looked up from the working directory.
    if (script == "-")
        return runLines(std::cin, script, arguments);

    std::ifstream file(script);
    if (!file)
        throw Failure("cannot read " + script.string());
    runLines(file, script, arguments);
}

void ScriptRunner::runLines(std::istream& in, const std::filesystem::path& script, const Arguments& arguments)
{
    std::string line;
    for (int number = 1; std::getline(in, line); ++number) {
        try {
            // Overwrites the line, so that a later failure quotes it with the values filled in.
            line = withArguments(line, arguments);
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
        // Each pass gets a fresh copy of the words, since running uses them up.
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
        include(words, folder);
    else if (const auto command = mCommands.find(name); command != mCommands.end())
        command->second(mSession, words);
    else
        throw Failure("no such command");

    if (!words.empty())
        throw Failure("\"" + words.word() + "\" is one word too many");
}

/// `include FILE NAME=VALUE...`
void ScriptRunner::include(Words& words, const std::filesystem::path& folder)
{
    const std::filesystem::path script = folder / words.word();
    Arguments arguments;
    while (!words.empty()) {
        const std::string argument = words.word();
        // The first `=` splits, so `A=b=c` gives A the value `b=c`.
        const size_t given = argument.find(kGiven);
        if (given == argument.npos)
            throw Failure("\"" + argument + "\" is no NAME=VALUE");
        arguments[argument.substr(0, given)] = argument.substr(given + 1);
    }
    // The includer's own arguments are not passed on unless named again, as in `NAME=${NAME}`.
    run(script, arguments);
}

} // namespace drive
