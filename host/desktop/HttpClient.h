/// Blocking HTTP and HTTPS transfers, safe on any thread.
#pragma once

#include <chrono>
#include <optional>
#include <string>

namespace desktop {

/// A transfer that breaks off, exceeds a limit or ends in an error status gives nothing, never a part of the body.
struct HttpClient {
    std::chrono::milliseconds connectTimeout = std::chrono::seconds(5);
    /// How long a connected server may send nothing.
    std::chrono::seconds stallTimeout{10};
    std::chrono::milliseconds totalTimeout = std::chrono::minutes(2);
    size_t maxBodyBytes = 64 << 20;

    std::optional<std::string> get(const std::string& url) const { return transfer(url, nullptr); }

    /// The form is sent as it is.
    std::optional<std::string> post(const std::string& url, const std::string& form) const
    {
        return transfer(url, &form);
    }

private:
    std::optional<std::string> transfer(const std::string& url, const std::string* form) const;
};

} // namespace desktop
