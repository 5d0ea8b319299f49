/*
 * Drives the queue that stands between the connections and the workers of the gate, with no
 * network or threads. A connection is admitted, becomes ready when its request is whole, is taken
 * by a worker and ends with done. The three numbers given to GateShares limit the connections in
 * all, the workers for one address and the connections for one address. Sockets are real
 * descriptors, so the tests can see which ones the shares have closed.
 */
#include "server/net/GateShares.h"

#include <gmock/gmock.h>

#include <fcntl.h>
#include <sys/eventfd.h>
#include <unistd.h>

using namespace testing;
using server::GateShares;

namespace {

/// Stands in for a connection's socket: a file that the shares may close.
int newSocket()
{
    return eventfd(0, 0);
}

bool isOpen(int socket)
{
    // fcntl fails on a closed descriptor. The number may be given out again, so this has to be
    // asked before another file is opened.
    return fcntl(socket, F_GETFD) != -1;
}

} // namespace

class GateSharesTest : public Test {
protected:
    /// A connection of that address whose request has come whole.
    int arrive(const std::string& address)
    {
        const int socket = newSocket();
        EXPECT_TRUE(mShares->admit(address, socket).admitted) << address;
        mShares->ready({socket, address, 0, "GET / HTTP/1.1\r\n\r\n"});
        return socket;
    }

    /// The address of each request that the workers take, which they answer and close.
    std::vector<std::string> take(int count, bool answer = true)
    {
        // With `answer` false the socket is closed but done isn't called, so the address goes on
        // holding its workers.
        std::vector<std::string> addresses;
        while (count-- > 0) {
            const std::optional<GateShares::Request> request = mShares->take();
            addresses.push_back(request.value().address);
            close(request->socket);
            if (answer)
                mShares->done(request->address);
        }
        return addresses;
    }

    // Optional so that each test can set its own limits, and can destroy the shares before it
    // closes the sockets they knew.
    std::optional<GateShares> mShares;
};

TEST_F(GateSharesTest, WorkersTakeTheWaitingRequestsInTurnAcrossAddresses)
{
    mShares.emplace(64, 8, 72);
    for (const char* address : {"a", "a", "a", "a", "b", "c", "c"})
        arrive(address);
    // One request for each address that has any, round after round: a, b, c, then a, c, and then
    // the two left of "a". Four requests sent first don't hold up "b".
    EXPECT_THAT(take(7), ElementsAre("a", "b", "c", "a", "c", "a", "a"));
}

TEST_F(GateSharesTest, AnAddressHoldsNoMoreWorkersThanItsShare)
{
    mShares.emplace(64, 2, 72);
    for (const char* address : {"a", "a", "a", "b"})
        arrive(address);
    // Neither is answered yet, so the third of "a" waits for one of them; "c" does not.
    EXPECT_THAT(take(3, false), ElementsAre("a", "b", "a"));
    arrive("c");
    // The third request of "a" came earlier but is passed over, as "a" already holds its two
    // workers.
    EXPECT_THAT(take(1), ElementsAre("c"));
    mShares->done("a");
    EXPECT_THAT(take(1), ElementsAre("a"));
}

TEST_F(GateSharesTest, WhenFullTheAddressThatHoldsTheMostGivesUpItsOldestRequestBeingRead)
{
    mShares.emplace(4, 8, 72);
    std::vector<int> ofA;
    for (int i = 0; i < 3; ++i) {
        ofA.push_back(newSocket());
        ASSERT_TRUE(mShares->admit("a", ofA.back()).admitted);
    }
    const int ofB = newSocket();
    ASSERT_TRUE(mShares->admit("b", ofB).admitted);

    // With four places, "a" holds 3 and "b" 1. "c" holds none and displaces the oldest of "a",
    // which leaves "a" with 2. "a" itself can't gain by displacing its own, "d" takes the next,
    // and then each address holds one and nobody has to give way.
    const struct {
        const char* address;
        bool admitted;
        int displaced;
    } cases[] = {{"c", true, ofA[0]}, {"a", false, -1}, {"d", true, ofA[1]}, {"a", false, -1}, {"b", false, -1}};
    for (const auto& [address, admitted, displaced] : cases) {
        const int socket = newSocket();
        const GateShares::Admission admission = mShares->admit(address, socket);
        EXPECT_EQ(admission.admitted, admitted) << address;
        EXPECT_EQ(admission.displaced, displaced) << address;
        // Those that it takes stay being read, the reader's to close.
        if (!admission.admitted)
            close(socket);
    }
    for (const int socket : ofA)
        close(socket);
    close(ofB);
}

TEST_F(GateSharesTest, TheOldestOfTheAddressesThatHoldTheMostGivesUpWhereItHoldsTwoMoreThanTheNewcomers)
{
    const struct {
        std::vector<std::string> held;
        std::vector<std::string> newcomers;
        /// For each newcomer, the index in `held` of the connection that makes way for it, or -1 for none.
        std::vector<int> displaced;
    } cases[] = {
        {{"9.9.9.9", "9.9.9.9", "1.1.1.1", "1.1.1.1"}, {"5.5.5.5"}, {0}},
        // A crowd on addresses that sort after the player's takes its own places first.
        {{"127.0.8.1", "127.0.8.1", "127.0.8.2", "127.0.8.2", "127.0.0.2", "127.0.0.2"},
         {"127.0.8.3", "127.0.8.4"},
         {0, 2}},
        // One more would only trade a place back and forth.
        {{"a", "a", "b"}, {"b", "c"}, {-1, 0}},
        {{"a", "b", "c"}, {"d"}, {-1}},
    };
    for (const auto& c : cases) {
        // As many places as connections held, so the shares are full before the first newcomer.
        mShares.emplace(c.held.size(), 8, 72);
        std::vector<int> sockets;
        for (const std::string& address : c.held) {
            sockets.push_back(newSocket());
            ASSERT_TRUE(mShares->admit(address, sockets.back()).admitted) << address;
        }
        for (size_t i = 0; i < c.newcomers.size(); ++i) {
            const int socket = newSocket();
            const GateShares::Admission admission = mShares->admit(c.newcomers[i], socket);
            const int expected = c.displaced[i];
            EXPECT_EQ(admission.admitted, expected >= 0) << c.newcomers[i] << " beside " << PrintToString(c.held);
            EXPECT_EQ(admission.displaced, expected >= 0 ? sockets[size_t(expected)] : -1)
                << c.newcomers[i] << " beside " << PrintToString(c.held);
            // Added behind the held ones, whose indexes in `displaced` therefore stay valid.
            sockets.push_back(socket);
        }
        mShares.reset();
        for (const int socket : sockets)
            close(socket);
    }
}

TEST_F(GateSharesTest, AnAddressWithNothingBeingReadGivesUpItsOldestWaitingRequest)
{
    mShares.emplace(3, 8, 72);
    const std::vector<int> waiting = {arrive("a"), arrive("a"), arrive("b")};
    const int newcomer = newSocket();
    const GateShares::Admission admission = mShares->admit("c", newcomer);
    EXPECT_TRUE(admission.admitted);
    // A displaced socket is named only when it is still being read and is the caller's to close. A
    // waiting one belongs to the shares, which close it themselves, so the caller gets -1.
    EXPECT_EQ(admission.displaced, -1);
    EXPECT_FALSE(isOpen(waiting[0]));
    EXPECT_THAT(take(2), ElementsAre("a", "b"));
    // "c" never became ready, so it leaves through drop and not through take and done.
    mShares->drop("c", newcomer);
    close(newcomer);
}

TEST_F(GateSharesTest, RequestsThatWaitAreAsOldAsTheirConnections)
{
    mShares.emplace(4, 8, 72);
    const std::vector<int> waiting = {arrive("z"), arrive("z")};
    const std::vector<int> reading = {newSocket(), newSocket()};
    for (const int socket : reading)
        ASSERT_TRUE(mShares->admit("a", socket).admitted);
    const int newcomer = newSocket();
    const GateShares::Admission admission = mShares->admit("m", newcomer);
    EXPECT_TRUE(admission.admitted);
    EXPECT_EQ(admission.displaced, -1);
    // "z" and "a" both hold two. The first of "z" connected before either of "a", so it goes,
    // although its request is complete and those of "a" are still being read.
    EXPECT_FALSE(isOpen(waiting[0]));
    EXPECT_TRUE(isOpen(waiting[1]));
    mShares.reset();
    for (const int socket : {reading[0], reading[1], newcomer})
        close(socket);
}

TEST_F(GateSharesTest, AnAddressHasNoMoreConnectionsThanItsShare)
{
    mShares.emplace(64, 2, 3);
    const std::vector<int> held = {arrive("a"), arrive("a"), arrive("a")};
    const int fourth = newSocket();
    // There are 64 places in all, so only the limit of three for one address can refuse this.
    EXPECT_FALSE(mShares->admit("a", fourth).admitted);
    close(fourth);
    // Answering one makes room for one more.
    take(1);
    // The real check is the one inside arrive, that the connection is admitted.
    EXPECT_NE(arrive("a"), -1);
}

TEST_F(GateSharesTest, AnEndClosesTheWaitingRequestsAndTheWorkersWaits)
{
    mShares.emplace(64, 8, 72);
    const int waiting = arrive("a");
    const int reading = newSocket();
    ASSERT_TRUE(mShares->admit("b", reading).admitted);
    mShares->end();
    EXPECT_FALSE(isOpen(waiting));
    // A connection still being read stays with its reader, so the end leaves it open.
    EXPECT_TRUE(isOpen(reading));
    // After the end take returns empty instead of waiting, which is how a worker learns to stop.
    EXPECT_FALSE(mShares->take());
    EXPECT_FALSE(mShares->admit("c", reading).admitted);
    close(reading);
}
