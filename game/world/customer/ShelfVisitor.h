#pragma once

// A walker who looks at the store's shelves without buying: it claims each shelf's waiting point in
// turn, thinks there, and leaves along its path. The poor visitor and the in-store browser are two.

#include <vector>

#include "engine/async/Task.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/world/customer/PathHolder.h"

class CharacterNavAgent;
class CustomerPosition;
class CustomerVisual;
class ICabin;

class ShelfVisitor : public engine::Component {
public:
    static constexpr float kDefaultSpeed = 1.1f;
    // How far along its path, in seconds of walking, a leaving visitor rejoins it.
    static constexpr float kRejoinSeconds = 0.5f;

    engine::Ref<CharacterNavAgent> Agent;
    engine::Ref<CustomerVisual> customerVisual;
    float speed = kDefaultSpeed;
    float distanceTravelled = 0.f;
    bool IsRoaming = false;
    // One of the scene's paths (PathHolder); none until the visitor starts.
    PathHolder::Path path;

    // Each time the visitor comes out of the pool it starts itself.
    void OnEnable() override { Init(); }
    virtual void Init() = 0;

protected:
    // `thinkMin` to `thinkMax`: the seconds it thinks at a shelf.
    ShelfVisitor(float thinkMin, float thinkMax) : thinkMin_(thinkMin), thinkMax_(thinkMax) {}

    // Draws and loads the visitor's look; false, with the visitor ended, when there is none.
    bool LoadLook();
    // One visit, then further ones while the cursor is below the last shelf of the list: the last
    // shelf is reached only by a scan that began before it. A scan that claims no point ends them.
    virtual engine::Task<void> GoShopping();
    engine::Task<void> MoveOut();
    engine::Task<void> Thinking();
    void End();

private:
    // False when the scan claimed no waiting point, and no visit was made.
    engine::Task<bool> VisitCabin();
    // From the cursor on: the first shelf with a free waiting point gives it, claimed.
    void ChooseCabin();

    float thinkMin_;
    float thinkMax_;
    // The scan over the spawner's live shelf list, for one GoShopping.
    int cursor_ = 0;
    engine::Ref<CustomerPosition> currentPoint_;
    engine::Ref<ICabin> currentCabin_;
};
