/// The few settings that stay on this device. An unset one reads as 0, and every setter saves them all.
#pragma once

#include "velk/PerRun.h"

#include <cstdint>
#include <map>
#include <string>

class LocalSave {
public:
    /// Loads the record on first use.
    static LocalSave* Get();

    void load();
    void save() const;

    int64_t getLastAutoNotice() const { return get("LastAutoNotice"); }
    void setLastAutoNotice(int64_t time) { set("LastAutoNotice", time); }

    /// When the rank dialog was last opened, by the device's clock.
    int64_t getLastRankShow() const { return get("LastRankShow"); }
    void setLastRankShow(int64_t time) { set("LastRankShow", time); }

    /// One bit for each beginner's hint that was shown.
    int64_t getGuide() const { return get("NewGuide"); }
    void setGuide(int64_t bits) { set("NewGuide", bits); }

    /// Not 0 once the player has asked not to see that slot's jackpot rules again.
    int64_t getSHJPTips() const { return get("SHJPTips"); }
    void setSHJPTips(int64_t dismissed) { set("SHJPTips", dismissed); }
    int64_t getYZMJPTips() const { return get("YZMJPTips"); }
    void setYZMJPTips(int64_t dismissed) { set("YZMJPTips", dismissed); }

    /// When the day's count of store reports began, and that count.
    int64_t getFeedbackShopTime() const { return get("FBTime"); }
    void setFeedbackShopTime(int64_t time) { set("FBTime", time); }
    int getFeedbackShopCount() const { return static_cast<int>(get("FBN")); }
    void setFeedbackShopCount(int count) { set("FBN", count); }

    /// 1 while the login screens' agreement box is ticked.
    int getCheckedAgreement() const { return static_cast<int>(get("CheckAgree")); }
    void setCheckedAgreement(int ticked) { set("CheckAgree", ticked); }

    /// 1 once that box has been shown.
    int getFirstCheckingAgreement() const { return static_cast<int>(get("FirstCheckingAgreement")); }
    void setFirstCheckingAgreement(int shown) { set("FirstCheckingAgreement", shown); }

private:
    friend class velk::RunSingleton<LocalSave>;
    LocalSave() { load(); }

    int64_t get(const std::string& key) const;
    void set(const std::string& key, int64_t value);

    std::map<std::string, int64_t> mIntegers;
    /// Written by other builds; kept so that saving does not lose them.
    std::map<std::string, std::string> mTexts;
};
