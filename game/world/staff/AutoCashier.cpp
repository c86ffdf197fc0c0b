/*
 * Takes one cashier from waiting through hire and work to leaving, with detached coroutines that
 * hand over to each other through the shared state, IsRoaming and distanceTravelled. Walks along a
 * spline place the transform directly with the navigation body off; walks to a single point switch
 * it on. TakeJob starts GoToWork, the entrance trigger ends that walk and starts
 * GoToCashierMachine, and arrival there starts the countdown on the game clock. A restored cashier
 * goes through StartWorkAtCounter and then Load instead. Both end in FinishWork and End, which
 * leaves it to StaffManager to pool or reuse the object.
 */
#include "game/world/staff/AutoCashier.h"

#include <algorithm>
#include <string>

#include "engine/async/Delay.h"
#include "engine/async/NextFrame.h"
#include "engine/async/NextPhysicsStep.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/math/MathUtil.h"
#include "engine/physics/Collider.h"
#include "engine/runtime/Engine.h"
#include "engine/tween/TweenManager.h"
#include "game/data/SaveDataService.h"
#include "game/data/models/AutoCashierModel.h"
#include "game/data/records/StaffSaveData.h"
#include "game/framework/services/Service.h"
#include "game/world/checkout/CashierCounter.h"
#include "game/world/clock/GameClock.h"
#include "game/world/customer/IAgent.h"
#include "game/world/player/CustomCharacterCamera.h"
#include "game/world/staff/CashierVisual.h"
#include "game/world/staff/StaffManager.h"
#include "game/world/staff/StaffScreens.h"

namespace {

// Null when the save service or its staff record is absent, so every caller tests the result
// first.
StaffSaveData* Records() {
    auto* saves = Vantor::Dravo::Runtime::Service::Get<SaveDataService>();
    return saves ? saves->StaffSaveData.get() : nullptr;
}

engine::DateTime GameNow() {
    GameClock* clock = GameClock::Instance();
    return clock ? clock->GameTime() : engine::DateTime();
}

engine::TimeSpan Contract() {
    return engine::TimeSpan::FromHours(AutoCashier::kContractHours);
}

}  // namespace

void AutoCashier::OnDestroy() {
    RemoveClockListener();
    // Stops the waits that were given Token(). StandAndWaving and the final walk of FinishWork
    // wait without it and test a Ref instead.
    cancellationTokenSource.Cancel();
}

void AutoCashier::OnTriggerEnter(engine::Collider& other) {
    // TakeJob sets Free, so waiting candidates and cashiers walking off cross the entrance without
    // effect.
    if (other.GetGameObject().CompareTag("Entrance") && workingCounter && state == AutoCashierState::Free) {
        // Ends the loop in GoToWork. Left set, that loop would keep placing the cashier on its
        // path while the navigation body moves it.
        IsRoaming = false;
        GoToCashierMachine().Forget();
        // Leaving Free makes a second contact with the entrance do nothing.
        state = AutoCashierState::Working;
    }
}

void AutoCashier::Load(const IModel& model) {
    const auto* cashier = dynamic_cast<const AutoCashierModel*>(&model);
    if (!cashier) {
        return;
    }
    jsonID = cashier->JsonID();
    if (const NPCData* row = StaffManager::NpcRow(cashier->NpcID)) {
        StatData = *row;
    }
    // Zero or less means that no contract end is stored yet: a full contract starts now and its
    // end is saved, so that a later load counts down to the same moment.
    if (cashier->ExpireTime <= 0) {
        if (StaffSaveData* records = Records()) {
            records->SaveExpiredTime(jsonID, GameNow().Add(Contract()));
        }
        timeLeft = Contract();
    } else {
        // An expiry at 20:00 loaded at 14:00 leaves 6 hours. An expiry already past gives a
        // negative span, and the next clock call then ends the contract.
        timeLeft = engine::DateTime::FromBinary(cashier->ExpireTime) - GameNow();
    }
    if (const engine::Ref<ICheckoutCounter> counter = StaffManager::FirstCounter()) {
        workingCounter = counter;
        if (Agent) {
            engine::Transform& stand = counter->StaffPosition();
            Agent->Teleport(stand.Position(), stand.Rotation());
        }
    }
    state = AutoCashierState::Working;
}

void AutoCashier::OnUserInteract() {
    if (state != AutoCashierState::WaitForHiring) {
        return;
    }
    // The camera moves only when the hiring screen really opened.
    if (StaffScreens::ShowHiringScreen(*this) && PreSetUpCam) {
        CustomCharacterCamera::OnActiveFixedCam(*PreSetUpCam);
    }
}

void AutoCashier::Init() {
    if (CashierVisual) {
        CashierVisual->Init(SkinData);
    }
}

void AutoCashier::SetPath(Path hiring, Path work, Path expire) {
    hiringPath = std::move(hiring);
    workPath = std::move(work);
    expirePath = std::move(expire);
}

// distanceTravelled may run past either end of the path; only the position is clamped. The walking
// loops rely on this to see the end: with speed 3 and a step of 0.02 s, 9.98 grows by 0.06 to
// 10.04 on a path of length 10, so the cashier stands at 10 and the loop stops.
void AutoCashier::StepAlong(const engine::SplinePath& path, float direction) {
    distanceTravelled += direction * speed * static_cast<float>(engine::Time::FixedDeltaTime());
    const float at = std::clamp(distanceTravelled, 0.f, path.Length());
    engine::Transform& self = GetTransform();
    const glm::vec3 previous = self.Position();
    const glm::vec3 next = path.GetPointAtDistance(at);
    glm::vec3 heading = next - previous;
    // Height is dropped from the heading so that the cashier stays upright on slopes.
    heading.y = 0.f;
    self.SetPosition(next);
    // Standing still, as at a clamped end, gives no direction, and normalizing a zero vector would
    // give an invalid rotation. The old rotation is kept.
    if (glm::length(heading) > 1e-5f) {
        self.SetRotation(engine::math::LookRotation(glm::normalize(heading)));
    }
}

void AutoCashier::ActiveAgent(bool active) {
    if (Agent) {
        Agent->ActiveAgent(active);
    }
}

void AutoCashier::TurnTo(const glm::quat& rotation) {
    engine::Engine::Current().Tweens().Rotate(GetTransform(), rotation, kTurnTime);
}

// Walks on from the current distanceTravelled, so it must be 0 on entry for a full walk;
// SpawnCandidate and End both set it.
engine::Task<void> AutoCashier::MoveToHiringPosition() {
    ActiveAgent(false);
    // Blocks taps during the walk, since OnUserInteract accepts only WaitForHiring, which
    // StandAndWaving sets on arrival.
    state = AutoCashierState::Expired;
    if (CashierVisual) {
        CashierVisual->PlayAnimWalk();
    }
    // The local copy shares ownership, so the spline outlives the waits even if SetPath replaces
    // the member.
    const Path path = hiringPath;
    if (path) {
        while (distanceTravelled < path->Length()) {
            StepAlong(*path, 1.f);
            co_await engine::NextPhysicsStep(Token());
        }
    }
    StandAndWaving().Forget();
    if (CashierVisual) {
        CashierVisual->PlayAnimIdle();
    }
    if (StaffManager* manager = StaffManager::Current()) {
        TurnTo(manager->GetTransform().Rotation());
    }
}

engine::Task<void> AutoCashier::StandAndWaving() {
    EnableHighlight(true);
    state = AutoCashierState::WaitForHiring;
    // The delay below takes no token, so the cashier may be gone when it ends; the loop tests this
    // Ref before touching any member.
    const engine::Ref<AutoCashier> self(this);
    while (self && self->state == AutoCashierState::WaitForHiring) {
        if (self->CashierVisual) {
            self->CashierVisual->PlayAnimWaving();
        }
        // The upper bound of an integer range is excluded, so the added 1 lets 11 be drawn.
        co_await engine::Delay(engine::Random::Range(kWaveMinSeconds, kWaveMaxSeconds + 1));
    }
}

engine::Task<void> AutoCashier::MoveFromHiringPosition() {
    EnableHighlight(false);
    ActiveAgent(false);
    if (CashierVisual) {
        CashierVisual->PlayAnimWalk();
    }
    state = AutoCashierState::Expired;
    const Path path = hiringPath;
    // Starts from the far end whatever the earlier distance was, then counts down to 0. Without a
    // path the loop is skipped and End follows at once.
    distanceTravelled = path ? path->Length() : 0.f;
    while (path && distanceTravelled > 0.f) {
        StepAlong(*path, -1.f);
        if (distanceTravelled <= 0.f) {
            break;
        }
        co_await engine::NextPhysicsStep(Token());
    }
    End();
}

// Free arms the entrance trigger, and Pending reserves the counter during the walk, as
// FirstFreeCashierCounter returns only UnActive ones.
void AutoCashier::TakeJob(CashierCounter& counter) {
    workingCounter = &counter;
    counter.AssignStaff = this;
    state = AutoCashierState::Free;
    counter.SetState(CheckoutCounterState::Pending);
    GoToWork().Forget();
}

engine::Task<void> AutoCashier::GoToWork() {
    EnableHighlight(false);
    distanceTravelled = 0.f;
    ActiveAgent(false);
    if (CashierVisual) {
        CashierVisual->PlayAnimWalk();
    }
    IsRoaming = true;
    const Path path = workPath;
    // The end of the path does not stop this loop. StepAlong holds the cashier at the last point
    // until OnTriggerEnter clears IsRoaming.
    while (path && IsRoaming) {
        StepAlong(*path, 1.f);
        co_await engine::NextPhysicsStep(Token());
    }
}

engine::Task<void> AutoCashier::GoToCashierMachine() {
    ICheckoutCounter* counter = workingCounter.Get();
    if (!counter) {
        co_return;
    }
    engine::Transform& stand = counter->StaffPosition();
    ActiveAgent(true);
    if (Agent) {
        co_await Agent->MoveToTarget(stand.Position(), Token());
    }
    ActiveAgent(false);
    if (CashierVisual) {
        CashierVisual->PlayAnimIdle();
    }
    // The counter is looked up again because it may have gone during the walk.
    if (ICheckoutCounter* working = workingCounter.Get()) {
        working->SetState(CheckoutCounterState::ActiveByStaff);
        TurnTo(working->StaffPosition().Rotation());
    }
    AddClockListener();
    // The contract runs from arrival at the counter, not from the hire, so the walk costs none of
    // the 12 hours.
    timeLeft = Contract();
    if (StaffSaveData* records = Records()) {
        records->SaveExpiredTime(jsonID, GameNow().Add(Contract()));
    }
}

// Leaves timeLeft and jsonID alone. Load must follow before the clock's next call, or the
// countdown would run on a stale span and remove the wrong record.
void AutoCashier::StartWorkAtCounter(CashierCounter& counter) {
    counter.SetState(CheckoutCounterState::ActiveByStaff);
    workingCounter = &counter;
    counter.AssignStaff = this;
    if (CashierVisual) {
        CashierVisual->PlayAnimIdle();
    }
    state = AutoCashierState::Working;
    AddClockListener();
}

// The test comes before the subtraction and zero still counts as time left. From 720 minutes, call
// 720 reaches 0, call 721 reaches -1 and call 722 ends the contract.
void AutoCashier::OnTimeChanged(const engine::DateTime&) {
    if (timeLeft < engine::TimeSpan()) {
        // Dropped first so that later ticks cannot start FinishWork again.
        RemoveClockListener();
        if (StaffSaveData* records = Records()) {
            // The record must be gone before End runs: DespawnAutoCashier reads the saved list to
            // tell a finished contract from staff still employed.
            records->RemoveStaff(jsonID);
        }
        FinishWork().Forget();
        return;
    }
    timeLeft -= engine::TimeSpan::FromMinutes(kContractStepMinutes);
}

engine::Task<void> AutoCashier::FinishWork() {
    // The waits on the next frame and on the last walk's physics steps take no token, so this Ref
    // shows whether the cashier still exists after them.
    const engine::Ref<AutoCashier> self(this);
    // A checkout in progress is finished first.
    while (self && self->workingCounter &&
           self->workingCounter->Process() != CheckoutCounterProcess::WaitForNext) {
        co_await engine::NextFrame();
    }
    if (!self) {
        co_return;
    }
    // Releases the counter before the walk, so FirstFreeCashierCounter can offer it again while
    // this cashier is still leaving.
    TurnOffAutoCheckoutOnCounter();
    ActiveAgent(true);
    if (CashierVisual) {
        CashierVisual->PlayAnimWalk();
    }
    state = AutoCashierState::Expired;
    const Path path = expirePath;
    if (path && Agent) {
        // The counter lies off the exit path, so the navigation body covers the gap to the path's
        // first point before StepAlong takes over.
        co_await Agent->MoveToTarget(path->GetPointAtDistance(0.f), Token());
    }
    ActiveAgent(false);
    distanceTravelled = 0.f;
    while (path && self && self->distanceTravelled < path->Length()) {
        StepAlong(*path, 1.f);
        co_await engine::NextPhysicsStep();
    }
    if (self) {
        End();
    }
}

void AutoCashier::CheckingGoods(bool active) {
    if (CashierVisual) {
        CashierVisual->PlayAnimCheckout(active);
    }
}

// The distance is reset and the model returned before the manager is called, because the manager
// may send this same object in again as a new candidate.
void AutoCashier::End() {
    distanceTravelled = 0.f;
    if (CashierVisual) {
        CashierVisual->DespawnModel();
    }
    if (StaffManager* manager = StaffManager::Current()) {
        manager->DespawnAutoCashier(*this);
    }
}

void AutoCashier::TurnOffAutoCheckoutOnCounter() {
    if (ICheckoutCounter* counter = workingCounter.Get()) {
        counter->SetState(CheckoutCounterState::UnActive);
    }
}

void AutoCashier::EnableHighlight(bool active) {
    if (engine::GameObject* highlight = HighlightObject.Get()) {
        highlight->SetActive(active);
    }
}

// Both ways to the counter call this; the flag keeps one registration, as a second would take two
// minutes off per tick. Without a clock the flag stays false, so a later call can still register.
void AutoCashier::AddClockListener() {
    GameClock* clock = GameClock::Instance();
    if (!clock || listening) {
        return;
    }
    listening = true;
    clock->AddTimeChangedListener(this,
                                  [self = engine::Ref<AutoCashier>(this)](const engine::DateTime& time) {
                                      if (self) {
                                          self->OnTimeChanged(time);
                                      }
                                  });
}

// May run twice, at the contract's end and again in OnDestroy; the flag makes the second call do
// nothing.
void AutoCashier::RemoveClockListener() {
    if (!listening) {
        return;
    }
    listening = false;
    if (GameClock* clock = GameClock::Instance()) {
        clock->RemoveTimeChangedListener(this);
    }
}
