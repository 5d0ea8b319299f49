/// The forms in which passwords, device ids, store logins and receipts are kept: never as they came.
#pragma once

#include <string>
#include <string_view>

namespace server::secrets {

/// Salted, and slow on purpose.
std::string hashPassword(std::string_view password);
bool matchesPassword(const std::string& hash, std::string_view password);

/// The same for the same secret, so that it can be looked up. For secrets that no person has chosen.
std::string digest(std::string_view secret);

} // namespace server::secrets
