/// Finds this build's channel and the gate that publishes its configuration.
#pragma once

#include <string>
#include <vector>

/// The channel's config path; empty when the start-up file's package has no row. The first success sets Version.
std::string GetConfigStr();

class LocalConfig {
public:
    /// Fetches this build's configuration document, blocking. Empty on failure.
    static std::string GetGateConfig();
    /// The same from another address, unless that is empty.
    static std::string GetGateConfig(const std::string& url);

    /// The host and port of the gate of this build's edition; empty for an unknown server kind.
    static std::string GetGate();

    /// The addresses that the debug server chooser starts with, without a scheme.
    static std::vector<std::string> GetServerConfigList();

    /// The two letters shown before the name of a player, by the channel in his id. Some channels have none.
    static std::string GetPrefix(unsigned id);

    /// Set only by the debug server chooser.
    static inline std::string mChosenGateURL;
};
