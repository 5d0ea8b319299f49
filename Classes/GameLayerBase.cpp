#include "GameLayerBase.h"

#include "Config/TextMng.h"
#include "Data/CPlayerDetailInfo.h"
#include "Data/DataMng.h"
#include "Menu/MenuTips.h"

namespace {

constexpr int kScoreSettled = 1;

} // namespace

GameLayerBase::GameLayerBase(std::string name)
{
    setName(std::move(name));
}

void GameLayerBase::onSelfScoreSync(int64_t, int64_t score, int flag)
{
    CPlayerDetailInfo& self = *DataMng::Get()->self;
    self.score = score;
    if (flag == kScoreSettled)
        self.setScoreVar(0);
    onSelfScoreChange();
}

void GameLayerBase::onGameEvent(const std::string& name, int64_t)
{
    if (name == "got-key") {
        MenuTips::ShowTips(TextMng::get("KeyGotMsg"));
        onGameEvent("check_unlock_tip", 0);
    }
}
