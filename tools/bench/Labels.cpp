/// What a label's layout costs each time its text changes, as a score, a countdown or a chat line changes it.

#include "Benchmarks.h"
#include "Measure.h"

#include "engine/Application.h"
#include "engine/Label.h"
#include "engine/Stage.h"

#include <array>

using namespace engine;

namespace bench {
namespace {

constexpr double kMicroseconds = 1e6;
constexpr float kChatWidth = 420;

struct LabelLoad {
    const char* name;
    const char* text;
    float fontSize;
    /// 0 for a caption on one line.
    float wrapWidth;
};

constexpr std::array kLoads{
    LabelLoad{"label_caption", "Bet 1,000 to win up to 50,000", 24, 0},
    LabelLoad{"label_english_chat", "Good luck everyone, the gold shark is coming round again and I have bet it all!",
              22, kChatWidth},
    LabelLoad{"label_chinese_chat", "大家好，祝你们好运！金鲨鱼又要来了，我把今天赢的分数全都押上了，快一起下注吧。",
              22, kChatWidth},
    LabelLoad{"label_many_scripts_chat",
              "سلام دوست من، می‌خواهم بازی کنم "
              "नमस्ते दोस्त "
              "🇨🇳 🇯🇵 🇧🇷 👍🏽 👨‍👩‍👧 "
              "🏳️‍🌈 1️⃣ #️⃣ ✔️ ♥️ ™️",
              22, kChatWidth},
};

/// Each call changes the text, so that each lays the label out afresh: to a text that it has not shown before, as a
/// score counting up gives it, or back and forth between two, as a blinking caption does.
void measure(Label& label, const LabelLoad& load)
{
    const std::string plain = load.text;
    const std::string marked = plain + "!";
    unsigned counted = 0;
    const double fresh = secondsPerCall([&] { label.setText(plain + std::to_string(++counted)); });
    bool flip = false;
    const double again = secondsPerCall([&] { label.setText((flip = !flip) ? marked : plain); });
    report(std::string(load.name) + "_layout_us", fresh * kMicroseconds);
    report(std::string(load.name) + "_again_layout_us", again * kMicroseconds);
}

} // namespace

void labels()
{
    Application application({.offscreen = true});
    auto* scene = new Scene;
    stage().replaceScene(scene);
    for (const LabelLoad& load : kLoads) {
        Label* label = scene->addChild(new Label(load.text, load.fontSize));
        label->setWrapWidth(load.wrapWidth);
        measure(*label, load);
    }
}

} // namespace bench
