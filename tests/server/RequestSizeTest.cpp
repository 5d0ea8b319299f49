#include "server/net/RequestSize.h"

#include <gmock/gmock.h>

using server::measureRequest;

TEST(RequestSize, TheHeadTellsHowMuchOfTheBodyToRead)
{
    constexpr size_t kLongestBody = 100;
    const std::string post = "POST /avatars/upload.php HTTP/1.1\r\nHost: gate\r\n";
    const struct {
        std::string head;
        std::string after;
        /// Of it that is worth reading; none while the head has not come whole.
        std::optional<size_t> body;
    } cases[] = {
        {"GET /words HTTP/1.1\r\nHost: gate\r\n", "", std::nullopt},
        {"GET /words HTTP/1.1\r\n\r\n", "", 0},
        // What follows a request is no part of it.
        {"GET /words HTTP/1.1\r\n\r\n", "GET /", 0},
        {post + "Content-Length: 10\r\n\r\n", "", 10},
        {post + "content-length:  10 \r\n\r\n", "abc", 10},
        // One byte past the longest, so that the answer can say that it is too long.
        {post + "Content-Length: 100000\r\n\r\n", "", kLongestBody + 1},
        // The answer finds these bodies missing.
        {post + "Content-Length: 1x\r\n\r\n", "", 0},
        {post + "Transfer-Encoding: chunked\r\n\r\n", "5\r\n", 0},
        {post + "X-Content-Length: 10\r\n\r\n", "", 0},
    };
    for (const auto& [head, after, body] : cases) {
        const std::optional<server::RequestSize> size = measureRequest(head + after, kLongestBody);
        ASSERT_EQ(size.has_value(), body.has_value()) << head;
        if (size) {
            EXPECT_EQ(size->head, head.size()) << head;
            EXPECT_EQ(size->whole, head.size() + *body) << head;
        }
    }
}
