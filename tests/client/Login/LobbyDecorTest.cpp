#include "Config/Locz.h"
#include "Lobby/LittleLight.h"
#include "Lobby/LobbyEffects.h"
#include "engine/Particles.h"
#include "support/SceneFixture.h"

namespace {

class LobbyDecor : public SceneFixture {
protected:
    ~LobbyDecor() override { Locz::Get()->version = 0; }

    /// The effects of that image set, once their delayed setup has run.
    engine::Node* effects(int imageSet, bool inLobby)
    {
        Locz::Get()->version = imageSet;
        auto* node = show(new LobbyEffects(inLobby)).get();
        wait(0.2f);
        return node;
    }

    static float starsY(engine::Node* node) { return shown<engine::Particles>(node).at(0)->position().y; }
};

TEST_F(LobbyDecor, OnlyTheFirstImageSetHasLampsAndTheLoginItsStarsFromTheFloor)
{
    const struct {
        int imageSet;
        bool inLobby;
        size_t lamps;
        float starsY;
    } cases[] = {{0, false, 4, 0}, {0, true, 4, 83}, {1, false, 0, 83}, {1, true, 0, 83}};
    for (const auto& c : cases) {
        engine::Node* node = effects(c.imageSet, c.inLobby);
        EXPECT_EQ(shown<LittleLight>(node).size(), c.lamps) << c.imageSet << c.inLobby;
        EXPECT_FLOAT_EQ(starsY(node), c.starsY) << c.imageSet << c.inLobby;
        node->removeFromParent();
    }
}

TEST_F(LobbyDecor, EachLampSwingsItsOwnWay)
{
    std::set<float> angles;
    for (int i = 0; i < 6; ++i) {
        auto* lamp = show(new LittleLight(0)).get();
        const float angle = lamp->children().front()->rotation();
        EXPECT_GE(angle, 18);
        EXPECT_LE(angle, 23);
        angles.insert(angle);
    }
    EXPECT_GT(angles.size(), 1u);
}

} // namespace
