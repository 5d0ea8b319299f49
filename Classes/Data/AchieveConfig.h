/// The definitions of the achievements, read from a document on the gate.
#pragma once

#include "Data/CItemPair.h"

#include <array>
#include <map>
#include <string>
#include <vector>

/// One star of an achievement.
struct AchieveLevel {
    int level = 0;
    std::string name;
    std::string desc;
    /// The progress that earns it.
    int value = 0;
    std::vector<CItemPair> items;
};

struct AchieveItem {
    static constexpr size_t kStars = 3;

    int id = 0;
    /// A level that the document leaves out has no texts or rewards, and the target of the one before it.
    std::array<AchieveLevel, kStars> levels;
};

/// Group g + 1 holds the achievements of game kind g.
struct AchieveGroup {
    int id = 0;
    /// Only open groups are shown and counted.
    bool open = false;
    /// The title of the group's tab.
    std::string catalog;
    std::map<int, AchieveItem> achieves;
    /// The last targets of its achievements, summed.
    int64_t total = 0;
};

class AchieveConfig {
public:
    static AchieveConfig* Get();

    /// Takes the document's groups, up to the first malformed one, in place of those read before, and opens those of
    /// the games on offer. False, with nothing changed, when the text is not JSON; a document that is no list of
    /// groups leaves them as they were.
    bool load(const std::string& text);

    const std::map<int, AchieveGroup>& groups() const { return mGroups; }

    /// Whether the group exists and is open.
    bool isValid(int groupId) const;
    /// Caps progress at the achievement's last target. That of an unknown achievement passes as it is.
    uint32_t cutValue(int groupId, int achieveId, uint32_t value) const;

private:
    void openGroupsOfGames();

    std::map<int, AchieveGroup> mGroups;
};
