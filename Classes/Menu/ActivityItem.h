/// One card of the activity centre: a title, a description, an icon and the button that starts the activity.
#pragma once

#include "velk_engine2dx/BaseNodes.h"
#include "velk_engine2dx/Descriptors.h"

#include <functional>

struct ActivityConfig;
class TextButton;

class ActivityItem : public velk::MyNode {
public:
    /// Without an action the button is disabled.
    ActivityItem(const ActivityConfig* activity, const velk::engine2d_helper::SpriteInfo& icon,
                 std::function<void()> action);
    /// With its own texts; its button also takes the red mark away when pressed.
    ActivityItem(const ActivityConfig* activity, const velk::engine2d_helper::SpriteInfo& icon,
                 const std::string& description, const std::string& action, std::function<void()> onPress);

    void setItemMark(bool shown);

private:
    void build(const std::string& title, const std::string& description, const std::string& action,
               const velk::engine2d_helper::SpriteInfo& icon, std::function<void()> onPress);

    TextButton* mButton = nullptr;
};
