/*
 * Fills the store with cashiers from the save or with candidates for hire, and decides what
 * becomes of each one that ends. The saved staff list and numberSpawned together carry that
 * decision: a full count of maxStaffNeedJob stands for a complete row of candidates, and 0 for a
 * row broken up by a hire. Each cashier gets its paths and data first, then Init to build its
 * model, then the coroutine or counter call that sets it going. When it is done, it comes back
 * through DespawnAutoCashier.
 */
#include "game/world/staff/StaffManager.h"

#include <string>

#include "engine/async/NextFrame.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "game/data/SaveDataService.h"
#include "game/data/models/AutoCashierModel.h"
#include "game/data/records/LicenseSaveData.h"
#include "game/data/records/StaffSaveData.h"
#include "game/data/tables/CashierSkin.h"
#include "game/data/tables/Database.h"
#include "game/data/tables/NPC.h"
#include "game/framework/services/Service.h"
#include "game/utility/ListExtension.h"
#include "game/utility/PoolUtility.h"
#include "game/world/checkout/CashierCounter.h"
#include "game/world/checkout/CheckoutZone.h"
#include "game/world/spawner/Spawner.h"
#include "game/world/staff/AutoCashier.h"

namespace {

SaveDataService* Saves() {
    return Vantor::Dravo::Runtime::Service::Get<SaveDataService>();
}

bool OwnsBasicLicense() {
    SaveDataService* saves = Saves();
    return saves && saves->LicenseSaveData &&
           saves->LicenseSaveData->IsCashierLicenseOwn(StaffManager::kBasicCashierLicense);
}

}  // namespace

StaffManager* StaffManager::Current() {
    Spawner* spawner = Spawner::Instance();
    return spawner ? dynamic_cast<StaffManager*>(spawner->StaffManager.Get()) : nullptr;
}

// Returns a copy of the list, whose entries may be empty; callers test each one.
std::vector<engine::Ref<ICheckoutCounter>> StaffManager::Counters() {
    Spawner* spawner = Spawner::Instance();
    auto* zone = spawner ? dynamic_cast<CheckoutZone*>(spawner->CheckoutZone.Get()) : nullptr;
    return zone ? zone->CheckoutCounters : std::vector<engine::Ref<ICheckoutCounter>>{};
}

engine::Ref<ICheckoutCounter> StaffManager::FirstCounter() {
    for (const engine::Ref<ICheckoutCounter>& counter : Counters()) {
        if (counter) {
            return counter;
        }
    }
    return {};
}

// Pending counts as taken, so a counter whose cashier is still walking in is not offered twice.
CashierCounter* StaffManager::FirstFreeCashierCounter() {
    for (const engine::Ref<ICheckoutCounter>& counter : Counters()) {
        auto* cashierCounter = dynamic_cast<CashierCounter*>(counter.Get());
        if (cashierCounter && cashierCounter->State() == CheckoutCounterState::UnActive) {
            return cashierCounter;
        }
    }
    return nullptr;
}

// Null for a missing table or an unknown ID. Callers copy the row into the cashier and do not keep
// the pointer.
const NPCData* StaffManager::NpcRow(int id) {
    const NPC* table = Database::Get<NPC>();
    return table ? table->GetRowByID(id) : nullptr;
}

const CashierSkinData* StaffManager::SkinRow(int id) {
    const CashierSkin* table = Database::Get<CashierSkin>();
    return table ? table->GetRowByID(id) : nullptr;
}

void StaffManager::Start() {
    StartRoutine(GetDestroyCancellationToken()).Forget();
}

// The licence and the staff list are read one frame after Start. Without the basic licence nobody
// appears until OnPaidCashierLicense is called.
engine::Task<void> StaffManager::StartRoutine(engine::CancellationToken token) {
    co_await engine::NextFrame(token);
    if (!OwnsBasicLicense()) {
        co_return;
    }
    if (HasStaff()) {
        RestoreStaff();
    } else {
        SpawnThreeHiringStaff();
    }
}

// Asks the save, not the scene: a cashier still walking off after its contract no longer counts,
// as its record is already removed.
bool StaffManager::HasStaff() const {
    SaveDataService* saves = Saves();
    return saves && saves->StaffSaveData && !saves->StaffSaveData->Staff.empty();
}

// Call only when HasStaff is true, because the save service and its staff list are used here
// untested.
void StaffManager::RestoreStaff() {
    for (const auto& model : Saves()->StaffSaveData->Staff) {
        const auto* cashierModel = dynamic_cast<const AutoCashierModel*>(model.get());
        CashierCounter* counter = nullptr;
        for (const engine::Ref<ICheckoutCounter>& candidate : Counters()) {
            if ((counter = dynamic_cast<CashierCounter*>(candidate.Get()))) {
                break;
            }
        }
        if (!cashierModel || !counter) {
            engine::Log::Warning("StaffManager: no cashier counter to restore cashier " +
                                 std::to_string(model->JsonID()) + " at");
            // One record that cannot be placed is skipped and the rest go on, whereas a missing
            // template below ends the whole restore, as it would fail for each record.
            continue;
        }
        engine::Transform& stand = counter->StaffPosition();
        auto* cashier =
            PoolUtility::SpawnObject<AutoCashier>(autoCashierPrefab, stand.Position(), stand.Rotation());
        if (!cashier) {
            engine::Log::Error("StaffManager: the cashier template is missing or has no AutoCashier");
            return;
        }
        // Restored cashiers use the first path of each kind. They are not entered in autoCashiers,
        // so MoveOutWhenOneIsHired leaves them alone.
        cashier->SetPath(staffMoveInPath.empty() ? nullptr : staffMoveInPath.front(),
                         staffWorkPath.empty() ? nullptr : staffWorkPath.front(),
                         staffFinishWorkPath.empty() ? nullptr : staffFinishWorkPath.front());
        if (const CashierSkinData* skin = SkinRow(cashierModel->SkinID)) {
            cashier->SkinData = *skin;
        }
        if (const NPCData* npc = NpcRow(cashierModel->NpcID)) {
            cashier->StatData = *npc;
        }
        // Init builds the model from SkinData, so the skin row has to be copied before it.
        cashier->Init();
        cashier->StartWorkAtCounter(*counter);
        // Load comes last: it brings the saved ID and remaining time that the clock listener, just
        // registered, works with.
        cashier->Load(*cashierModel);
        ++numberSpawned;
    }
}

// Writes both rows or neither, so after a failed draw the cashier keeps the data it had.
bool StaffManager::DrawCandidate(AutoCashier& cashier) {
    const NPC* npcs = Database::Get<NPC>();
    SaveDataService* saves = Saves();
    const NPCData* npc =
        npcs && !npcs->Collection.empty()
            ? npcs->GetRowByID(engine::Random::Range(0, static_cast<int>(npcs->Collection.size())))
            : nullptr;
    const CashierSkinData* skin =
        saves && saves->LicenseSaveData
            ? SkinRow(ListExtension::GetRandom(saves->LicenseSaveData->CashierLicense()))
            : nullptr;
    if (!npc || !skin) {
        engine::Log::Error("StaffManager: no NPC or CashierSkin row for a candidate");
        return false;
    }
    cashier.StatData = *npc;
    cashier.SkinData = *skin;
    return true;
}

// Index i must be within staffMoveInPath. A null path there leaves the place empty, while a
// missing work or exit path is passed on as null.
void StaffManager::SpawnCandidate(std::size_t i, bool standing) {
    const Path& path = staffMoveInPath[i];
    if (!path) {
        return;
    }
    const glm::vec3 at = path->GetPointAtDistance(standing ? path->Length() : 0.f);
    auto* cashier = PoolUtility::SpawnObject<AutoCashier>(autoCashierPrefab, at, GetTransform().Rotation());
    if (!cashier) {
        engine::Log::Error("StaffManager: the cashier template is missing or has no AutoCashier");
        return;
    }
    cashier->SetPath(path, i < staffWorkPath.size() ? staffWorkPath[i] : nullptr,
                     i < staffFinishWorkPath.size() ? staffFinishWorkPath[i] : nullptr);
    DrawCandidate(*cashier);
    cashier->Init();
    if (standing) {
        // Keeps the distance in step with the spawn point at the path's end.
        cashier->distanceTravelled = path->Length();
        cashier->StandAndWaving().Forget();
    } else {
        cashier->distanceTravelled = 0.f;
        cashier->MoveToHiringPosition().Forget();
    }
    // The array has three fixed places; a candidate beyond them would still spawn but could not be
    // sent away after a hire.
    if (i < autoCashiers.size()) {
        autoCashiers[i] = cashier;
    }
}

void StaffManager::SpawnThreeHiringStaff() {
    // Anything but exactly three move-in paths spawns nobody and leaves numberSpawned as it was.
    if (static_cast<int>(staffMoveInPath.size()) != maxStaffNeedJob) {
        return;
    }
    for (std::size_t i = 0; i < staffMoveInPath.size(); ++i) {
        SpawnCandidate(i, true);
    }
    numberSpawned = maxStaffNeedJob;
}

void StaffManager::OnPaidCashierLicense() {
    if (static_cast<int>(staffMoveInPath.size()) != maxStaffNeedJob) {
        return;
    }
    for (std::size_t i = 0; i < staffMoveInPath.size(); ++i) {
        SpawnCandidate(i, false);
    }
    numberSpawned = maxStaffNeedJob;
}

void StaffManager::MoveOutWhenOneIsHired(AutoCashier& cashier) {
    for (engine::Ref<AutoCashier>& candidate : autoCashiers) {
        if (candidate && candidate.Get() != &cashier) {
            candidate->MoveFromHiringPosition().Forget();
        }
    }
    // Marks the row as broken up. When the hired cashier's contract ends, 0 differs from 3, so
    // DespawnAutoCashier spawns a new row and does not take the end for a rejection.
    numberSpawned = 0;
}

// The order of the tests matters. Saved staff means a candidate left because another was hired, so
// it is only pooled. With no staff and a count of 3, a candidate was rejected and its object is
// reused. With no staff and another count, such as 0 after a hire or 1 after one restore, a
// contract has ended.
void StaffManager::DespawnAutoCashier(AutoCashier& cashier) {
    if (HasStaff()) {
        PoolUtility::DeSpawnObject(&cashier.GetTransform());
        return;
    }
    if (numberSpawned == maxStaffNeedJob) {
        // A rejected candidate comes back as a new one along its own path.
        DrawCandidate(cashier);
        // End has already returned the old model and set the distance to 0, so the new look starts
        // at the beginning of the path.
        cashier.Init();
        cashier.MoveToHiringPosition().Forget();
        return;
    }
    PoolUtility::DeSpawnObject(&cashier.GetTransform());
    for (std::size_t i = 0; i < staffMoveInPath.size(); ++i) {
        SpawnCandidate(i, true);
    }
    // Back to a full row, so the next rejection again replaces just one candidate.
    numberSpawned = maxStaffNeedJob;
}
