/*
 * Checks how a fixed number of places is shared out among addresses: who may take one more, when
 * none is left, and which addresses make way for a newcomer. The tests fill the places through
 * holding and then question that state. There are ten places, four to an address at most, and the
 * counts in the giver cases add up to ten.
 */
#include "server/net/Places.h"

#include <gmock/gmock.h>

#include <map>

using namespace testing;
using Givers = std::set<std::string>;

namespace {

server::Places holding(const std::map<std::string, int>& held)
{
    server::Places places(10, 4);
    for (const auto& [address, count] : held) {
        for (int place = 0; place < count; ++place)
            places.take(address);
    }
    return places;
}

} // namespace

TEST(Places, ANewcomerGetsInOnlyWhereAnAddressHoldsTwoMoreThanItsOwn)
{
    // The givers are the addresses tied for the most places, provided that is at least two more
    // than the newcomer holds. Against d with none, a's 4 is named and the 3s are not; against b
    // with 3, a's 4 is one more and nobody gives.
    const struct {
        std::map<std::string, int> held;
        const char* newcomer;
        Givers givers;
    } cases[] = {
        {{{"a", 4}, {"b", 3}, {"c", 3}}, "d", {"a"}},
        {{{"a", 4}, {"b", 4}, {"c", 2}}, "d", {"a", "b"}},
        {{{"a", 4}, {"b", 4}, {"c", 2}}, "c", {"a", "b"}},
        // A place would only change hands, and could be taken back at once.
        {{{"a", 4}, {"b", 3}, {"c", 3}}, "b", {}},
        {{{"a", 4}, {"b", 3}, {"c", 3}}, "a", {}},
        // Nobody who is alone at an address makes way.
        {{{"a", 1}, {"b", 1}, {"c", 1}, {"d", 1}, {"e", 1}, {"f", 1}, {"g", 1}, {"h", 1}, {"i", 1}, {"j", 1}}, "k", {}},
    };
    for (const auto& c : cases) {
        const server::Places places = holding(c.held);
        EXPECT_EQ(places.giversFor(c.newcomer), c.givers) << c.newcomer << " beside " << PrintToString(c.held);
    }
}

TEST(Places, CountTheirHoldersAndTheShareOfEach)
{
    server::Places places = holding({{"a", 4}, {"b", 4}, {"c", 1}});
    EXPECT_FALSE(places.mayTakeMore("a"));
    EXPECT_TRUE(places.mayTakeMore("c"));
    EXPECT_FALSE(places.isFull());

    places.take("d");
    EXPECT_TRUE(places.isFull());
    places.release("a");
    places.release("nobody");
    EXPECT_FALSE(places.isFull());
    EXPECT_EQ(places.heldBy("a"), 3u);
    EXPECT_TRUE(places.mayTakeMore("a"));
}
