/// Answers the commands of every store, login and sharing SDK the way the client expects. No money moves.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>

namespace desktop {

/// Main thread only. Answers come on a later frame.
class SdkStandIn {
public:
    /// Hears of each confirmed payment, as a game server would from the store, before the client does.
    using PaymentObserver = std::function<void(const std::string& command, const std::string& argument)>;

    /// Each device has an account of its own with every store.
    explicit SdkStandIn(std::string deviceId) : mDeviceId(std::move(deviceId)) {}

    void call(const std::string& command, const std::string& argument);

    /// From now on the command gets this result, with no question asked; without a result it gets no answer at all.
    void setAnswer(const std::string& command, std::optional<std::string> result);

    void setPaymentObserver(PaymentObserver observer) { mPaymentObserver = std::move(observer); }

private:
    std::string filledIn(std::string form, const std::string& command, const std::string& argument) const;
    void pay(const std::string& command, const std::string& argument);

    std::string mDeviceId;
    std::map<std::string, std::optional<std::string>> mAnswers;
    PaymentObserver mPaymentObserver;
};

/// Asks whether to leave the game, and does `leave` if so.
void confirmExit(std::function<void()> leave);

} // namespace desktop
