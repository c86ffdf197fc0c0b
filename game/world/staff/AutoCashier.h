#pragma once

// A cashier of the store, as a candidate and as hired staff. A candidate walks in along its hiring
// path, stands and waves until it is tapped (the hiring screen opens) or sent away (it walks the
// path back). A hired cashier walks its work path to the store's entrance, takes its counter's
// staff position through its navigation body and works the counter until its contract runs out on
// the game clock; then it finishes the checkout in progress, frees the counter and walks off.

#include <memory>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/async/Task.h"
#include "engine/core/CancellationToken.h"
#include "engine/core/CancellationTokenSource.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/SplinePath.h"
#include "engine/text/DateTime.h"
#include "engine/text/TimeSpan.h"
#include "game/data/tables/CashierSkinData.h"
#include "game/data/tables/NPCData.h"
#include "game/world/interact/ISavableObject.h"
#include "game/world/interact/ITargetInteract.h"
#include "game/world/staff/AutoCashierState.h"

namespace engine {
class VirtualCamera;
}
class CashierCounter;
class CashierVisual;
class IAgent;
class ICheckoutCounter;

class AutoCashier : public engine::Component, public ISavableObject, public ITargetInteract {
public:
    using Path = std::shared_ptr<const engine::SplinePath>;

    // A contract's length in game time, and what each clock call takes off it.
    static constexpr double kContractHours = 12.0;
    static constexpr double kContractStepMinutes = 1.0;
    // Seconds a turn to face the street or the counter takes.
    static constexpr float kTurnTime = 0.5f;
    // Whole seconds between two waves: 3 to 11.
    static constexpr int kWaveMinSeconds = 3;
    static constexpr int kWaveMaxSeconds = 11;

    engine::Ref<IAgent> Agent;
    engine::Ref<::CashierVisual> CashierVisual;
    engine::Ref<engine::GameObject> HighlightObject;
    engine::Ref<engine::VirtualCamera> PreSetUpCam;
    float speed = 3.f;
    Path hiringPath;
    Path workPath;
    Path expirePath;
    engine::Ref<ICheckoutCounter> workingCounter;
    bool IsRoaming = false;
    float distanceTravelled = 0.f;
    engine::TimeSpan timeLeft;
    AutoCashierState state = AutoCashierState::WaitForHiring;
    NPCData StatData;
    CashierSkinData SkinData;

    void OnDestroy() override;
    void OnTriggerEnter(engine::Collider& other) override;

    int JsonID() const override { return jsonID; }
    void SetJsonID(int id) override { jsonID = id; }
    // The restore of a saved contract (an AutoCashierModel; other models are ignored).
    void Load(const IModel& model) override;
    // A tap: only a waiting candidate opens the hiring screen.
    void OnUserInteract() override;

    void Init();
    void SetPath(Path hiring, Path work, Path expire);

    engine::Task<void> MoveToHiringPosition();
    engine::Task<void> StandAndWaving();
    engine::Task<void> MoveFromHiringPosition();
    engine::Task<void> GoToWork();
    engine::Task<void> GoToCashierMachine();
    engine::Task<void> FinishWork();

    // Hired onto the counter: it walks there and works it.
    void TakeJob(CashierCounter& counter);
    // Restored at the counter: it works it from now on.
    void StartWorkAtCounter(CashierCounter& counter);
    // The clock's tick while it works: the contract runs down and at its end the cashier leaves.
    void OnTimeChanged(const engine::DateTime& gameTime);
    void CheckingGoods(bool active);
    void End();
    void TurnOffAutoCheckoutOnCounter();
    void EnableHighlight(bool active);
    void SetState(AutoCashierState value) { state = value; }

private:
    // One physics step along the path at `speed`, forward or backward, facing the way it moves.
    void StepAlong(const engine::SplinePath& path, float direction);
    void ActiveAgent(bool active);
    void TurnTo(const glm::quat& rotation);
    void AddClockListener();
    void RemoveClockListener();
    engine::CancellationToken Token() const { return cancellationTokenSource.Token(); }

    engine::CancellationTokenSource cancellationTokenSource;
    int jsonID = 0;
    bool listening = false;
};
