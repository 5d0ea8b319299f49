/*
 * Unpacks a history code into kind, beast and colour, and builds the icon from one, three or four
 * beast-on-disc pieces according to the kind. An ordinary result takes the default branch.
 */
#include "GameForest/FPHistoryItem.h"

#include "Config/TextMng.h"
#include "GameForest/FPHistoryItemNode.h"
#include "Part/WidgetKit.h"
#include "Rules/FPPlaying.h"

namespace SrcFPHistoryItem {
constexpr float kGroupScale = 0.65f;
constexpr Vec2 kThreeColours[] = {{0, 16}, {20, -14}, {-20, -14}};
constexpr Vec2 kFourBeasts[] = {{-18, 16}, {18, 16}, {18, -14}, {-18, -14}};
/// '/' draws a multiplication sign.
const LabelAtlasInfo lbDouble{"image_num_num_main.png", '/', 11, {0, -14}};
constexpr int kDoubleTimes = 2;
} // namespace SrcFPHistoryItem

FPHistoryItem::FPHistoryItem(uint8_t code)
{
    using namespace SrcFPHistoryItem;

    const FPPlaying::History past = FPPlaying::Client::getHistory(code);
    switch (past.special) {
    case FPPlaying::kOneBeast:
        // The beast stays and the colour runs, so the code's own colour plays no part here.
        for (int colour = 0; colour < Rules::kColorCount; ++colour)
            addChild(scaled(placed(new FPHistoryItemNode(colour, past.beast), kThreeColours[colour]), kGroupScale));
        break;
    case FPPlaying::kOneColor:
        // The other way round: the colour stays and all the beasts run, clockwise from the top
        // left.
        for (int beast = 0; beast < Rules::kKindCount; ++beast)
            addChild(scaled(placed(new FPHistoryItemNode(past.color, beast), kFourBeasts[beast]), kGroupScale));
        break;
    case FPPlaying::kDouble:
        addChild(new FPHistoryItemNode(past.color, past.beast));
        // Gives "/2", which the label draws as a multiplication sign and a 2.
        addChild(scaled(LoadLabel(lbDouble), kGroupScale))->setText(TextMng::Format("/%d", kDoubleTimes));
        break;
    default: addChild(new FPHistoryItemNode(past.color, past.beast)); break;
    }
}
