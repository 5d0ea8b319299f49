/// One swimming fish: an animated sprite with a shadow that follows a path for a set time, and can be hit, killed and
/// held back from leaving while a hit on it awaits the server's answer.
#pragma once

#include "engine/Sprite.h"
#include "velk/Bezier.h"
#include "velk_engine2dx/BaseNodes.h"

#include <deque>
#include <functional>
#include <vector>

class FishKind : public velk::MyNode {
public:
    /// From progress 0 to 1 along the path to the two points between which the fish stands at that progress; it faces
    /// from the first to the second.
    using Path = std::function<velk::Bezier<2, 2>::Tangent(float)>;
    using EndOfLife = std::function<void(FishKind*)>;

    /// The next fish's id. Ids grow for the whole run and are never reused.
    static inline unsigned s_no = 0;
    /// Fish alive.
    static inline int s_ref = 0;
    /// Every fish swims seven times faster, and one that has not started yet is done at once.
    static inline bool goFast = false;

    static constexpr float kFastFactor = 7;
    /// What a bullet's position must come within, beyond the fish's outline, to hit.
    static constexpr float kHitMargin = 20;

    /// The kind must be a row of the kind table. `onEnd` removes the fish; it is the fish's last act.
    FishKind(int kind, EndOfLife onEnd);

    void beginRun(Path path, float duration, float delay);
    void setPathPosition(float t);

    /// Whether a point of the layer is within the fish's ellipse and the margin.
    bool isHit(engine::Vec2 point, float margin) const;
    /// A red flash. Throws on a fish that cannot be hit.
    void onHit();
    /// Stops, shows the death and ends a moment later.
    void die();

    unsigned getId() const { return id; }
    int getKind() const { return kind; }
    unsigned getPay() const { return pay; }
    bool isHittable() const { return hittable; }
    int getSyncRef() const { return syncRef; }

    /// A hit on this fish went to the server.
    void incSyncRef() { ++syncRef; }
    /// Its answer has been handled. This may end the fish: call it last.
    void decSyncRef();

    /// The fish that a pending bomb hit took with it, one list per hit, in the order sent.
    void addLinkedFish(std::vector<unsigned> ids) { linkedFish.push_back(std::move(ids)); }
    std::vector<unsigned> popLinkedFish();
    void clearLinkedFish() { linkedFish.clear(); }

    /// Starts at once, that far along the path.
    void timeShift(float fraction);

    void setNormal();
    /// Plays the death, then `then`.
    void setDie(std::function<void()> then);
    /// The path or the death is over; the fish goes unless a hit still awaits its answer.
    void endLife();

    /// Degrees clockwise, as the swim images are drawn facing up.
    void setDirect(float degrees);
    /// Stands still at that progress, for looking at a path.
    void testPos(float t);
    /// Shows the kind and the hit margin.
    void showTest();

    void visit(engine::Renderer& renderer, const engine::Transform& parentTransform) override;

protected:
    void update(float dt) override;

private:
    void endNow();

    /// Counts the fish in `s_ref` for exactly as long as it exists, also when its constructor throws.
    struct LiveCount {
        LiveCount() { ++s_ref; }
        ~LiveCount() { --s_ref; }
        LiveCount(const LiveCount&) = delete;
        LiveCount& operator=(const LiveCount&) = delete;
    };

    LiveCount live;
    unsigned id = 0;
    int syncRef = 0;
    std::deque<std::vector<unsigned>> linkedFish;
    unsigned pay = 0;
    int kind = 0;
    engine::Sprite* sprite = nullptr;
    engine::Sprite* shadow = nullptr;
    float size = 0;
    float along2 = 1;
    float across2 = 1;
    float heading = 0;
    float screenWidth = 0;
    float screenHeight = 0;
    Path path;
    float duration = 0;
    float delayLeft = 0;
    float elapsed = 0;
    bool hittable = true;
    bool lifeEnded = false;
    bool turnsWithPath = true;
    EndOfLife onEnd;
};
