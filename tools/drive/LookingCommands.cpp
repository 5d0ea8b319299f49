/*
 * Gives scripts their commands for looking at the running client: printing its figures, node tree
 * and log, saving screenshots, opening samples and holding a screen to a budget. Frame figures
 * come from the session as a list, which `percentile` and `picturesRead` reduce to single numbers.
 * `stats` prints such numbers as lines of a name and a value, while `budget` compares them with a
 * limit and throws `Failure` when it is passed. `lookingCommands` hands all of this out as one
 * table.
 */
#include "Commands.h"

#include "Data/CPlayerDetailInfo.h"
#include "Data/DataMng.h"
#include "Sight.h"
#include "engine/Label.h"
#include "samples/Samples.h"

#include <unistd.h>

#include <fstream>
#include <iostream>

using namespace engine;

namespace drive {
namespace {

// The nearest-rank percentile of one member of `FrameStats`, or 0 without frames. It sorts its own
// copy, so the caller's frames keep their order. `percent` must be from 1 to 100, as 0 would index
// before the first frame.
template <typename T>
T percentile(std::vector<FrameStats> frames, T FrameStats::*figure, size_t percent)
{
    if (frames.empty())
        return 0;
    std::ranges::sort(frames, {}, figure);
    // Rounds the rank up: of 250 frames, 99 percent gives (24750 + 99) / 100 = 248, the 248th
    // smallest, and 100 percent gives 250, the greatest.
    return frames[(frames.size() * percent + 99) / 100 - 1].*figure;
}

int picturesRead(const std::vector<FrameStats>& frames)
{
    int read = 0;
    for (const FrameStats& frame : frames)
        read += frame.picturesRead;
    return read;
}

double residentMegabytes()
{
    long total = 0;
    long resident = 0;
    // The kernel counts in pages here, the whole size first and the resident part second: 25,600
    // resident pages of 4,096 bytes make 100 MB.
    std::ifstream("/proc/self/statm") >> total >> resident;
    return double(resident * sysconf(_SC_PAGESIZE)) / (1024 * 1024);
}

void stats(Session& session, Words&)
{
    const auto frames = session.takeFrameStats();
    const auto print = [](const char* name, auto value) { std::cout << name << ' ' << value << '\n'; };
    print("frames", frames.size());
    print("cpu_ms_p99", percentile(frames, &FrameStats::cpuMilliseconds, 99));
    print("frame_ms_p99", percentile(frames, &FrameStats::totalMilliseconds, 99));
    print("draw_calls_p99", percentile(frames, &FrameStats::drawCalls, 99));
    print("draw_calls_max", percentile(frames, &FrameStats::drawCalls, 100));
    print("triangles_max", percentile(frames, &FrameStats::triangles, 100));
    print("pictures_read", picturesRead(frames));
    print("missing_glyphs", charactersWithoutGlyph());
    print("nodes", RefCounted::liveCount());
    print("rss_mb", residentMegabytes());
    print("score_shown", DataMng::Get()->self->getScoreShow());
    // Prints 0 too when there is no balance to ask for, so a 0 alone does not prove an empty
    // account.
    print("score_server", scoreOnServer(session).value_or(0));
    uint64_t mangled = 0;
    std::string ids;
    for (const auto& [id, count] : framesMangled(session)) {
        mangled += count;
        ids += (ids.empty() ? "" : ",") + std::to_string(id);
    }
    print("frames_mangled", mangled);
    // Ids are joined in ascending order, such as "7,12"; "none" keeps a value on the line when
    // nothing was mangled.
    print("ids_mangled", ids.empty() ? "none" : ids);
}

/// A screen's figure that a test holds to its budget, where `stats` only prints it: the draw calls of each frame, the
/// pictures that the frames since the last `stats` or `budget` read on the main thread in all, or the characters that
/// the whole run has drawn as boxes.
void budget(Session& session, Words& words)
{
    const std::string figure = words.word();
    if (figure != "calls" && figure != "reads" && figure != "boxes")
        throw Failure("a budget is of calls, reads or boxes, not of " + figure);
    const int most = int(words.number());
    // Boxes are counted over the whole run and need no drawn frame, so this returns before the
    // session is asked for its frames.
    if (figure == "boxes") {
        if (charactersWithoutGlyph() > size_t(most))
            throw Failure("characters with no glyph in any font: " + std::to_string(charactersWithoutGlyph()) +
                          ", over the budget of " + std::to_string(most));
        return;
    }
    const auto frames = session.framesToBudget();
    const int worst = percentile(frames, &FrameStats::drawCalls, 100);
    // Without this, a run that draws nothing would meet any budget of calls or reads.
    if (worst == 0)
        throw Failure("no frame has been drawn since the last stats or budget: it needs --draw");
    if (figure == "reads" && picturesRead(frames) > most)
        throw Failure("pictures read on the main thread: " + std::to_string(picturesRead(frames)) +
                      ", over the budget of " + std::to_string(most));
    // Calls are judged by the worst single frame, reads by the sum over the frames. Meeting the
    // limit exactly passes: with a budget of 40 calls, 40 is fine and 41 fails.
    if (figure == "calls" && worst > most)
        throw Failure("a frame made " + std::to_string(worst) + " draw calls, over the budget of " +
                      std::to_string(most));
}

void openSample(Session& session, Words& words)
{
    const std::string name = words.word();
    if (!samples::open(name)) {
        std::string known;
        for (const std::string& sample : samples::names())
            known += ' ' + sample;
        throw Failure("there is no sample of " + name + ", only of" + known);
    }
    session.frame();
}

void shot(Session& session, Words& words)
{
    const std::string path = words.word();
    if (!session.application().saveScreenshot(path))
        throw Failure("cannot write " + path);
}

} // namespace

CommandTable lookingCommands()
{
    return {
        {"open", openSample},
        {"shot", shot},
        {"tree", [](Session&, Words&) { printTree(std::cout); }},
        {"log", [](Session& session, Words&) { std::cout << session.witness().log(); }},
        {"stats", stats},
        {"budget", budget},
    };
}

} // namespace drive
