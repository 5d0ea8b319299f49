/*
 * Builds a scene with many kinds of nodes and checks that, once it has settled, drawing and
 * stepping it makes no heap allocations.
 */
#include "engine/Actions.h"
#include "engine/Camera.h"
#include "engine/Label.h"
#include "engine/Shapes.h"
#include "engine/Sprite.h"
#include "support/CountedAllocations.h"
#include "support/Screen.h"

using namespace engine;

TEST(IdleFrame, AllocatesNothing)
{
    Screen screen({200, 100});
    const TexturePtr texture = Texture::fromPixels("dots", 8, std::vector<Color>(64));
    const size_t atStart = counted::allocations();
    for (int i = 0; i < 50; ++i) {
        Node* group = screen.add(new Viewport({100, 100}), {i, 0});
        // The long name does not fit a string's inner buffer, so any copy made while the schedule
        // runs would show up as an allocation.
        group->schedule("a name too long to fit inside a string", 0, [] {});
        group->addChild(new Sprite(Frame::of(texture)))->run(forever(sequence(rotateBy(0.05f, 9), delay(0.05f))));
        group->addChild(new Billboard)->addChild(new StripLabel({texture, {2, 8}}))->setText("0123");
        group->addChild(new ShapeNode)->addRoundedRect({0, 0, 20, 20}, 5, kWhite, kBlack);
        Node* clip = group->addChild(new ClipNode(new Sprite(Frame::of(texture)), 0.5f));
        clip->addChild(new Label("Idle 空闲", 20))->setOutline(kBlack, 2);
    }
    // Building the scene must have allocated. If the counter were not working, the zero expected
    // below would prove nothing.
    ASSERT_GT(counted::allocations(), atStart) << "allocations are not being counted";
    // These frames are left out of the count, so that what is set up on first drawing is not
    // charged to the idle frames.
    for (int frame = 0; frame < 10; ++frame)
        screen.drawFrame();

    const size_t drawn = counted::allocationsIn([&] {
        for (int frame = 0; frame < 10; ++frame) {
            screen.drawFrame();
            screen.step();
        }
    });
    EXPECT_EQ(drawn, 0u);
}
