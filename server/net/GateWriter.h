/// Sends the gate's answers on the gate's own thread, never blocking on a peer, so that no worker waits for one to
/// read: a peer that takes in nothing of its answer for a pause, or has not taken it whole by its deadline, is given
/// up, and its connection reset.
#pragma once

#include "server/Limits.h"

#include <asio/io_context.hpp>

#include <functional>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <unordered_map>

namespace server {

class GateWriter {
public:
    /// `over` hears the address of each answer once it has been sent or given up, and its socket closed, on the
    /// context's thread.
    GateWriter(asio::io_context& context, const Limits& limits, std::function<void(const std::string&)> over);
    ~GateWriter();
    GateWriter(const GateWriter&) = delete;
    GateWriter& operator=(const GateWriter&) = delete;

    /// Takes the socket. Thread-safe.
    void send(int socket, const std::string& address, std::string answer);

    /// Closes those being sent. On the context's thread, or once the context has stopped; an answer handed over
    /// later is closed with the context.
    void stop();

private:
    struct Answer;

    void start(const std::shared_ptr<Answer>& answer);
    void writeSome(const std::shared_ptr<Answer>& answer);
    /// The next moment at which it is given up, unless more of it has gone by then.
    void waitForProgress(const std::shared_ptr<Answer>& answer);
    void finish(const std::shared_ptr<Answer>& answer, bool whole);
    /// Large answers that are alike, as those of a crowd that asks for one file are, are kept once.
    std::shared_ptr<const std::string> keepOnce(std::string answer);

    asio::io_context& mContext;
    const Limits mLimits;
    const std::function<void(const std::string&)> mOver;
    std::set<std::shared_ptr<Answer>> mSending;
    std::mutex mAlikeMutex;
    /// By hash: an answer that meets another of its hash is kept apart.
    std::unordered_map<size_t, std::weak_ptr<const std::string>> mAlike;
};

} // namespace server
