/// Red envelopes: those that the player can send, and what is known of those the player has looked at.
#pragma once

#include <cstdint>
#include <map>
#include <vector>

struct CRedPkgConfig {
    /// A RedEnvelopeKind.
    int kind = 0;
    int reserved1 = 0;
    int reserved2 = 0;
    uint32_t score = 0;
    uint32_t reserved3 = 0;
};

/// Times are by the device's clock, and 0 for never.
struct CRedPkgRecord {
    struct Grabber {
        uint32_t uid = 0;
        int64_t amount = 0;
    };

    std::vector<Grabber> grabbers;
    int64_t myAmount = 0;
    /// When the player tried to grab it.
    int64_t grabTime = 0;
    /// When the grabbers last arrived.
    int64_t listTime = 0;
    /// Not 0 once the list can no longer change.
    uint8_t state = 0;
};

class RedPkgMng {
public:
    void init() { *this = {}; }

    /// Null when there are none of that kind.
    const std::vector<CRedPkgConfig>* getConfigs(int kind) const;
    std::vector<CRedPkgConfig>& getConfigsJustForLoad(int kind) { return mConfigs[kind]; }

    /// Made on first request.
    CRedPkgRecord& getRecord(uint64_t envelopeId) { return mRecords[envelopeId]; }

private:
    std::map<int, std::vector<CRedPkgConfig>> mConfigs;
    std::map<uint64_t, CRedPkgRecord> mRecords;
};
