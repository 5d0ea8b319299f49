/*
 * Lays out up to four rows, each as a 3D model with its multipliers drawn as flat labels. A row
 * has two places, one in the ring camera's space for the model and one on the screen for the
 * labels, so the two tables must stay in step. The removal scheduled at the end closes the
 * display, even when there were no rows.
 */
#include "GameNineLights/NLWin.h"

#include "Config/TextMng.h"
#include "GameNineLights/NLMain.h"
#include "Rules/Wheel.h"
#include "velk_engine2dx/Kit.h"
#include "velk_engine2dx/MyNode3D.h"

namespace SrcNLWin {
/// By animal kind.
constexpr const char* kModels[Rules::kKindCount] = {"mod_xiongmao_zhongjiang_temp.c3b",
                                                    "mod_daxiang_zhongjiang_temp.c3b", "mod_laohu_zhongjiang_temp.c3b",
                                                    "mod_shizi_zhongjiang_temp.c3b"};
/// By row, in the ring camera's space and on the screen.
constexpr Vec2 posModels[NLWin::kMostRows] = {{-19.5f, -11.4f}, {21, -11.4f}, {-19.5f, 2.8f}, {21, 2.8f}};
constexpr Vec2 posRowCentres[NLWin::kMostRows] = {{310, 145}, {1010, 145}, {310, 402}, {1010, 402}};
// Anchored left, as the layout steps x from one label's left edge to the next.
const LabelAtlasInfo lbTimes{"image_num_num_main.png", '/', 11, {}, Anchor::kLeft};
constexpr float kLoneScale = 1.92f;
constexpr float kRowScale = 1.6f;
constexpr float kTimesScale = 0.66f;
constexpr float kStaySeconds = 8;
} // namespace SrcNLWin

using namespace SrcNLWin;

std::string NLWin::model(int kind)
{
    return kModels[size_t(std::clamp(kind, 0, Rules::kKindCount - 1))];
}

NLWin::NLWin(const std::vector<NLWinData>& rows)
{
    const float scale = rows.size() == 1 ? kLoneScale : kRowScale;
    // Rows past the fourth are dropped, as the place tables have no entry for them.
    for (size_t i = 0; i < rows.size() && i < kMostRows; ++i) {
        auto* animal = addChild(new velk::MyNode3D(model(rows[i].kind), NLMain::kCameraMask));
        animal->setPosition3D({posModels[i].x, posModels[i].y, 0});
        animal->setScale(scale);
        animal->run(animal->clip());

        std::vector<StripLabel*> labels;
        float width = 0;
        for (const int multiplier : rows[i].multipliers) {
            labels.push_back(addChild(LoadLabel(lbTimes, TextMng::Format("/%d", multiplier))));
            labels.back()->setScale(kTimesScale);
            width += labels.back()->size().width;
        }
        // Centres the labels as one line: three labels 100 wide take 0.66 * 300 = 198, so around
        // 310 they start at 211 and follow at 277 and 343.
        float x = posRowCentres[i].x - 0.5f * kTimesScale * width;
        for (StripLabel* label : labels) {
            label->setPosition({x, posRowCentres[i].y});
            x += kTimesScale * label->size().width;
        }
    }
    scheduleOnce("OnRemove", kStaySeconds, [this] { removeFromParent(); });
}
