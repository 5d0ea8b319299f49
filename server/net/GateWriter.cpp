/*
 * Workers hand finished answers to `send`, which wraps each socket and posts the rest to the
 * context's thread. There a write and a timer run side by side for each answer: each partial write
 * renews the timer and starts the next write, until the last byte, an error or the timer ends it
 * in `finish`. The set of answers being sent has no lock, as it is touched only on that thread or
 * once the context has stopped; the table of large answers, which workers share, has one.
 */
#include "server/net/GateWriter.h"

#include "server/Basics.h"
#include "velk/Log.h"

#include <asio/ip/tcp.hpp>
#include <asio/post.hpp>
#include <asio/steady_timer.hpp>

#include <sys/socket.h>
#include <unistd.h>

using asio::ip::tcp;

namespace server {
namespace {

using Clock = std::chrono::steady_clock;

/// Below this, an answer is not worth comparing with the others.
constexpr size_t kLargeAnswer = 64 << 10;

// A bare descriptor does not tell asio its protocol, which `assign` needs.
tcp protocolOf(int socket)
{
    sockaddr_storage address{};
    socklen_t length = sizeof address;
    getsockname(socket, reinterpret_cast<sockaddr*>(&address), &length);
    return address.ss_family == AF_INET6 ? tcp::v6() : tcp::v4();
}

} // namespace

// Each pending handler holds a pointer to it, so it outlives its removal from `mSending`.
struct GateWriter::Answer {
    Answer(asio::io_context& context, std::string from, std::shared_ptr<const std::string> bytes)
        : socket(context), deadline(context), address(std::move(from)), answer(std::move(bytes))
    {}

    tcp::socket socket;
    asio::steady_timer deadline;
    const std::string address;
    const std::shared_ptr<const std::string> answer;
    size_t sent = 0;
    Clock::time_point wholeBy;
    /// Sent or given up: what is still under way for it comes to nothing.
    bool over = false;
};

GateWriter::GateWriter(asio::io_context& context, const Limits& limits, std::function<void(const std::string&)> over)
    : mContext(context), mLimits(limits), mOver(std::move(over))
{}

GateWriter::~GateWriter()
{
    stop();
}

void GateWriter::send(int socket, const std::string& address, std::string bytes)
{
    // Hashing and comparing a large answer happens here, on the calling worker, not on the
    // context's thread.
    auto answer = std::make_shared<Answer>(mContext, address, keepOnce(std::move(bytes)));
    asio::error_code error;
    answer->socket.assign(protocolOf(socket), socket, error);
    if (error) {
        ::close(socket);
        // Posted rather than called, so that `mOver` runs on the context's thread here too.
        return asio::post(mContext, [this, address] { mOver(address); });
    }
    asio::post(mContext, [this, answer] { start(answer); });
}

void GateWriter::stop()
{
    for (const std::shared_ptr<Answer>& answer : mSending) {
        // Handlers already queued then return early, so `mOver` does not hear of these answers.
        answer->over = true;
        asio::error_code ignored;
        answer->deadline.cancel(ignored);
        answer->socket.close(ignored);
    }
    mSending.clear();
}

void GateWriter::start(const std::shared_ptr<Answer>& answer)
{
    mSending.insert(answer);
    // Set before the first wait, which reads it.
    answer->wholeBy = Clock::now() + mLimits.answerTime;
    waitForProgress(answer);
    writeSome(answer);
}

void GateWriter::writeSome(const std::shared_ptr<Answer>& answer)
{
    const std::string& bytes = *answer->answer;
    answer->socket.async_write_some(asio::buffer(bytes.data() + answer->sent, bytes.size() - answer->sent),
                                    [this, answer](asio::error_code error, size_t count) {
                                        // Comes before the error check: a cancelled write also
                                        // ends in an error, and would finish the answer twice.
                                        if (answer->over)
                                            return;
                                        answer->sent += count;
                                        if (error || answer->sent == answer->answer->size())
                                            return finish(answer, !error);
                                        waitForProgress(answer);
                                        writeSome(answer);
                                    });
}

void GateWriter::waitForProgress(const std::shared_ptr<Answer>& answer)
{
    // With a pause of 5 s and 3 s left until `wholeBy`, the wait is 3 s.
    answer->deadline.expires_at(std::min(Clock::now() + mLimits.answerPause, answer->wholeBy));
    answer->deadline.async_wait([this, answer](asio::error_code error) {
        if (error || answer->over)
            return;
        velk::Log::Verbose(kLogTag, "a gate answer to %s is given up after %zu of %zu bytes", answer->address.c_str(),
                           answer->sent, answer->answer->size());
        finish(answer, false);
    });
}

/// A whole answer is closed as the library would, after its last byte. One given up is reset, so that what the peer
/// did not take in is dropped at once rather than kept for it.
void GateWriter::finish(const std::shared_ptr<Answer>& answer, bool whole)
{
    answer->over = true;
    asio::error_code ignored;
    answer->deadline.cancel(ignored);
    if (whole)
        answer->socket.shutdown(tcp::socket::shutdown_both, ignored);
    else
        answer->socket.set_option(asio::socket_base::linger(true, 0), ignored);
    answer->socket.close(ignored);
    mSending.erase(answer);
    // Last, so that the address regains its place only once the socket is closed.
    mOver(answer->address);
}

std::shared_ptr<const std::string> GateWriter::keepOnce(std::string answer)
{
    if (answer.size() < kLargeAnswer)
        return std::make_shared<const std::string>(std::move(answer));
    const size_t hash = std::hash<std::string>()(answer);
    const std::lock_guard lock(mAlikeMutex);
    std::weak_ptr<const std::string>& kept = mAlike[hash];
    // Equal hashes do not prove equal answers, so the bytes decide.
    if (auto alike = kept.lock(); alike && *alike == answer)
        return alike;
    auto own = std::make_shared<const std::string>(std::move(answer));
    // A different answer still in use keeps the slot; this one then goes unshared.
    if (kept.expired())
        kept = own;
    return own;
}

} // namespace server
