#include "engine/Actions.h"
#include "engine/Camera.h"
#include "engine/Label.h"
#include "engine/Shapes.h"
#include "engine/Sprite.h"
#include "support/Screen.h"

#include <cstdlib>

namespace {
thread_local size_t gAllocations = 0;
}

void* operator new(size_t size, const std::nothrow_t&) noexcept
{
    ++gAllocations;
    return std::malloc(size);
}

void* operator new(size_t size)
{
    if (void* memory = operator new(size, std::nothrow))
        return memory;
    throw std::bad_alloc();
}

void operator delete(void* memory) noexcept
{
    std::free(memory);
}

void operator delete(void* memory, size_t) noexcept
{
    std::free(memory);
}

using namespace engine;

TEST(IdleFrame, AllocatesNothing)
{
    Screen screen({200, 100});
    const TexturePtr texture = Texture::fromPixels("dots", 8, std::vector<Color>(64));
    const size_t atStart = gAllocations;
    for (int i = 0; i < 50; ++i) {
        Node* group = screen.add(new Viewport({100, 100}), {i, 0});
        group->schedule("a name too long to fit inside a string", 0, [] {});
        group->addChild(new Sprite(Frame::of(texture)))->run(forever(sequence(rotateBy(0.05f, 9), delay(0.05f))));
        group->addChild(new Billboard)->addChild(new StripLabel({texture, {2, 8}}))->setText("0123");
        group->addChild(new ShapeNode)->addRoundedRect({0, 0, 20, 20}, 5, kWhite, kBlack);
        Node* clip = group->addChild(new ClipNode(new Sprite(Frame::of(texture)), 0.5f));
        clip->addChild(new Label("Idle 空闲", 20))->setOutline(kBlack, 2);
    }
    ASSERT_GT(gAllocations, atStart) << "allocations are not being counted";
    for (int frame = 0; frame < 10; ++frame)
        screen.drawFrame();

    const size_t before = gAllocations;
    for (int frame = 0; frame < 10; ++frame) {
        screen.drawFrame();
        screen.step();
    }
    EXPECT_EQ(gAllocations - before, 0u);
}
