/// A one-time hint: an arrow that bobs beside a control, and a message to dismiss.
#pragma once

#include "Part/GuidSetting.h"
#include "velk_engine2dx/BaseNodes.h"

/// The message box, built around its origin.
class BeginnerGuidMsg : public velk::MyNode {
public:
    BeginnerGuidMsg(const std::string& text, std::function<void()> onOkay);
};

class BeginnerGuid : public velk::MyLayer {
public:
    enum ArrowDirect : int { ArrowUp, ArrowDown, ArrowLeft, ArrowRight };

    /// "Okay" runs `onClose`, unless that is empty, and removes the hint.
    BeginnerGuid(const std::string& text, engine::Vec2 messagePosition, engine::Vec2 arrowPosition,
                 ArrowDirect direction, std::function<void()> onClose);

    /// Adds that place's hint to the parent, unless the player has dismissed it before. Null then.
    static BeginnerGuid* showOnce(engine::Node* parent, GuidSetting::Where where, engine::Vec2 messagePosition,
                                  engine::Vec2 arrowPosition);
};
