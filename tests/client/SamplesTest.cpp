/*
 * Runs the same sequence for each pair of a sample name and a number handed to the scene fixture:
 * open, run, clear the menu layer. The count of live engine objects must then be back where it
 * began.
 */
#include "samples/Samples.h"

#include "support/SceneFixture.h"

namespace {

using Case = std::tuple<std::string, int>;

class SampleTest : public SceneFixture, public testing::WithParamInterface<Case> {
protected:
    SampleTest() : SceneFixture(float(std::get<int>(GetParam()))) {}
};

std::string nameOf(const testing::TestParamInfo<Case>& info)
{
    std::string name = std::get<std::string>(info.param) + "_" + std::to_string(std::get<int>(info.param));
    // Googletest takes only letters, digits and underscores in these names, so "a b" with 1334
    // becomes a_b_1334.
    std::ranges::replace_if(
        name, [](unsigned char c) { return !std::isalnum(c); }, '_');
    return name;
}

} // namespace

TEST_P(SampleTest, OpensRunsAndLeavesNothingBehind)
{
    const int nodesBefore = engine::RefCounted::liveCount();

    ASSERT_TRUE(samples::open(std::get<std::string>(GetParam())));
    wait(8);
    scene().menuLayer()->removeAllChildren();
    wait(0.1f);

    EXPECT_EQ(engine::RefCounted::liveCount(), nodesBefore);
    EXPECT_TRUE(engine::stage().isTouchEnabled());
}

INSTANTIATE_TEST_SUITE_P(Catalogue, SampleTest,
                         testing::Combine(testing::ValuesIn(samples::names()), testing::Values(1334, 1625)), nameOf);
