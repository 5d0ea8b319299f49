/// Amounts and room levels as the player reads them.
#pragma once

#include <cstdint>
#include <string>

/// A short form: "1.5k", "2M" or "3B" where prices are in dollars, else ten thousands or hundred millions with two
/// decimals.
std::string formatCoin(uint64_t amount);
/// The same, but ten thousands and hundred millions lose their decimals.
std::string formatCoinNoReserv(uint64_t amount);
/// Every digit: "1,234,567".
std::string formatCoinWithComma(uint64_t amount);

/// The name of room level 0 to 3; empty for any other.
std::string getCasinoNameByIndex(int index);
