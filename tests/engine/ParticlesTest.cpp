/*
 * Writes small particle files, loads them and counts the living particles as time passes. The rate
 * follows from the file as count divided by life, and the expected numbers come from that. Counts
 * taken in mid-emission allow for one particle more or less, since births fall between frames.
 */
#include "engine/Particles.h"
#include "support/MediaTest.h"
#include "support/Screen.h"

using namespace engine;

namespace {

class Emitters : public MediaTest {
protected:
    Emitters() { writePicture("dot.png"); }

    // Values are passed as text so that a test can also write ones that are no numbers.
    static std::string plist(const std::map<std::string, std::string>& numbers, const std::string& texture = "dot.png")
    {
        std::string xml = "<plist><dict><key>texture</key><string>" + texture + "</string>";
        for (const auto& [key, value] : numbers)
            xml += "<key>" + key + "</key><real>" + value + "</real>";
        return xml + "</dict></plist>";
    }

    Particles* load(const std::string& xml)
    {
        assets.write("stars.plist", xml);
        return new Particles("stars.plist");
    }
};

TEST_F(Emitters, EmitFromCreationForTheirDuration)
{
    // 60 particles over a life of 2 seconds make 30 a second: 15 after half a second, and 30 when
    // the duration ends at 1. The last is born at about 1 and dies at about 3, before the waits
    // add up to 3.1.
    Particles* stars =
        scene->addChild(load(plist({{"count", "60"}, {"life", "2"}, {"duration", "1"}, {"x", "7"}, {"y", "9"}})));
    EXPECT_EQ(stars->position(), Vec2(7, 9));
    wait(0.5f);
    EXPECT_NEAR(stars->livingCount(), 15, 1);
    wait(1);
    EXPECT_NEAR(stars->livingCount(), 30, 1);
    EXPECT_FALSE(stars->isEmitting());
    wait(1.6f);
    EXPECT_EQ(stars->livingCount(), 0u);
}

TEST_F(Emitters, StopBeforeAddingAndRestart)
{
    Particles* stars = load(plist({{"count", "30"}, {"life", "1"}}));
    stars->stop();
    scene->addChild(stars);
    wait(1);
    EXPECT_EQ(stars->livingCount(), 0u);

    stars->restart();
    wait(0.5f);
    // Stopping ends the births but leaves the living to live out their time, whereas a restart
    // clears them at once.
    stars->stop();
    frame();
    EXPECT_NEAR(stars->livingCount(), 15, 1);
    stars->restart();
    EXPECT_EQ(stars->livingCount(), 0u);
}

TEST_F(Emitters, NeverExceedTheirCount)
{
    Particles* stars = scene->addChild(load(plist({{"count", "30"}, {"life", "5"}})));
    // Millions are due in one frame at this rate, so the count has to cap the births.
    stars->emitter().rate = 1e9f;
    frame();
    EXPECT_EQ(stars->livingCount(), 30u);
    stars->emitter().count = 8;
    frame(600);
    EXPECT_EQ(stars->livingCount(), 8u);
}

TEST_F(Emitters, GoOnWhenAddedAgain)
{
    const Ref<Particles> stars = scene->addChild(load(plist({{"count", "30"}, {"life", "1"}})));
    stars->removeFromParent();
    scene->addChild(stars.get());
    wait(0.5f);
    EXPECT_NEAR(stars->livingCount(), 15, 1);
}

TEST_F(Emitters, ABadFileIsReportedAndEmitsNothing)
{
    const std::string good = plist({{"count", "5"}, {"life", "1"}});
    // The binary string needs its length of 6, or it would end at the zero byte inside it. A life
    // of 0 would make the rate a division by zero.
    for (const std::string& xml :
         {std::string(), std::string("\x89PNG\0\xFF", 6), std::string("<html/>"), good.substr(0, good.size() - 20),
          plist({{"count", "1e12"}, {"life", "1"}}), plist({{"count", "5"}, {"life", "0"}}),
          plist({{"count", "5"}, {"life", "nan"}}), plist({{"count", "5"}, {"life", "1"}, {"speed", "fast"}})}) {
        SCOPED_TRACE(xml);
        Particles* stars = scene->addChild(load(xml));
        wait(0.5f);
        EXPECT_EQ(stars->livingCount(), 0u);
        expectFaultAbout("stars.plist");
    }
    load(plist({{"count", "5"}, {"life", "1"}}, "absent.png"));
    expectFaultAbout("absent.png");
    new Particles("absent.plist");
    expectFaultAbout("absent.plist");
}

TEST_F(Emitters, TrailAMovingNodeAndTakeItsScale)
{
    Screen screen({200, 100});
    Particles* stars =
        screen.add(load(plist({{"count", "600"}, {"life", "10"}, {"sourceY", "10"}, {"startSize", "5"}})), {50, 30});
    stars->setScale(2);
    screen.step(3);
    stars->setX(150);
    screen.step(3);

    // The source lies 10 above the node, doubled to 20, hence the row at 30 + 20 = 50. The points
    // 3 beside the centre are covered only because the size of 5 is doubled too: it reaches 5 to
    // each side, not 2.5. Particles born before the move stay where they were.
    const Screenshot shot = screen.shot();
    EXPECT_THAT(shot.at(53, 50), LooksLike(kWhite));
    EXPECT_THAT(shot.at(153, 50), LooksLike(kWhite));
    EXPECT_THAT(shot.at(100, 50), LooksLike(kBlack));
}

} // namespace
