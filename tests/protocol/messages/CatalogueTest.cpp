/*
 * Runs the sample of each message class through writing, scrambling, reading and cutting short, so
 * that a new class is covered once it has a sample. The last test works from the classes alone and
 * compares the reply that a request names with the rule for ids.
 */
#include "protocol/Wire.h"
#include "support/MessageSamples.h"

#include "Protocol/Frame.h"

#include <gmock/gmock.h>

TEST(Catalogue, Has302DistinctIds)
{
    std::set<uint16_t> ids;
    // insert() reports false for an id already seen, so a clash names its sample.
    for (const auto& sample : messageSamples())
        EXPECT_TRUE(ids.insert(sample.makeEmpty()->messageId()).second) << sample.id;
    EXPECT_EQ(ids.size(), 302u);
}

TEST(Catalogue, ANewMessageIsAllZeros)
{
    for (const auto& sample : messageSamples()) {
        const WireBytes frame = plainFrame(*sample.makeEmpty());
        // The header is skipped, as it holds the length and the id.
        EXPECT_THAT(WireBytes(frame.begin() + kFrameHeaderSize, frame.end()), testing::Each(0)) << sample.id;
    }
}

TEST(Catalogue, EveryMessageSurvivesARoundTrip)
{
    for (const auto& sample : messageSamples()) {
        const auto sent = sample.makeFilled();
        WireBytes frame(kMaxFrameSize);
        // encodeFrame returns the length used, or 0 on failure, which the next check catches
        // before the header is read.
        frame.resize(encodeFrame(*sent, frame));
        ASSERT_GE(frame.size(), kFrameHeaderSize) << sample.id;
        EXPECT_EQ(readFrameLength(frame.data()), frame.size()) << sample.id;
        EXPECT_EQ(readFrameId(frame.data()), sample.id);

        const auto received = sample.makeEmpty();
        EXPECT_TRUE(decodeFrame(*received, frame.size(), frame.data())) << sample.id;
        EXPECT_EQ(plainFrame(*received), plainFrame(*sent)) << sample.id;
    }
}

TEST(Catalogue, EveryTruncationFailsInBothDirections)
{
    for (const auto& sample : messageSamples()) {
        const auto message = sample.makeFilled();
        const WireBytes frame = plainFrame(*message);
        // Each shorter length is tried, from nothing up to one byte less than the frame.
        // parsePlain takes a copy, so cut can then serve as the buffer to write into.
        for (size_t size = 0; size < frame.size(); ++size) {
            WireBytes cut(frame.begin(), frame.begin() + size);
            ASSERT_FALSE(parsePlain(*sample.makeEmpty(), cut)) << sample.id << " read from " << size;
            ASSERT_EQ(encodeFrame(*message, cut), 0u) << sample.id << " written into " << size;
        }
    }
}

namespace {

/// The reply's id of each request that names one, by the request's id.
template <class... Messages>
std::map<int, int> namedReplies(MessageList<Messages...>)
{
    std::map<int, int> replies;
    (
        [&] {
            // Classes without a Reply are passed over.
            if constexpr (requires { typename Messages::Reply; })
                replies[Messages::kId] = Messages::Reply::kId;
        }(),
        ...);
    return replies;
}

} // namespace

TEST(Catalogue, EachRequestNamesTheReplyThatAnswersIt)
{
    constexpr int kLoginReply = 208;
    constexpr int kVerificationReply = 606;
    const std::set<int> logins{209, 210, 211, 212, 213, 214};
    const std::set<int> verifications{607, 608, 610, 628};

    const std::map<int, int> replies = namedReplies(MessageCatalogue{});
    for (const auto& [request, reply] : replies) {
        const int expected = logins.contains(request)          ? kLoginReply
                             : verifications.contains(request) ? kVerificationReply
                                                               : request + 1;
        EXPECT_EQ(reply, expected) << request;
    }
    // The loop sees only requests that name a reply, so a lost one shows only in this count.
    EXPECT_EQ(replies.size(), 127u);
}
