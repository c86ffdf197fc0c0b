#pragma once

// The store's cashier staff: with the basic cashier licence it restores the saved cashiers behind
// the counter or puts three candidates outside; it sends the other candidates away after a hire and
// brings new candidates after a rejection or after a contract's end.

#include <array>
#include <memory>
#include <vector>

#include "engine/assets/Prefab.h"
#include "engine/async/Task.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/SplinePath.h"

struct CashierSkinData;
struct NPCData;
class AutoCashier;
class CashierCounter;
class ICheckoutCounter;

class StaffManager : public engine::Component {
public:
    using Path = std::shared_ptr<const engine::SplinePath>;

    static constexpr int kBasicCashierLicense = 0;

    engine::Prefab autoCashierPrefab;
    // One path of each kind per candidate place, the same index for the three kinds.
    std::vector<Path> staffMoveInPath;
    std::vector<Path> staffWorkPath;
    std::vector<Path> staffFinishWorkPath;
    std::array<engine::Ref<AutoCashier>, 3> autoCashiers{};
    int numberSpawned = 0;
    int maxStaffNeedJob = 3;

    // The scene's manager, reached through the store's spawner; nullptr without one.
    static StaffManager* Current();

    void Start() override;

    // The basic cashier licence was bought: three candidates walk in.
    void OnPaidCashierLicense();
    // A candidate was hired: the others walk away.
    void MoveOutWhenOneIsHired(AutoCashier& cashier);
    // A cashier's end: back to the pool, or back as a new candidate after a rejection, or three new
    // candidates after a contract.
    void DespawnAutoCashier(AutoCashier& cashier);
    void SpawnThreeHiringStaff();

    // The store's checkout counters in their order; none without a checkout zone.
    static std::vector<engine::Ref<ICheckoutCounter>> Counters();
    // The first counter, which a restored cashier stands at; empty with none.
    static engine::Ref<ICheckoutCounter> FirstCounter();
    // The first cashier counter that nobody works; nullptr when every one is taken.
    static CashierCounter* FirstFreeCashierCounter();
    static const NPCData* NpcRow(int id);
    static const CashierSkinData* SkinRow(int id);

private:
    engine::Task<void> StartRoutine(engine::CancellationToken token);
    void RestoreStaff();
    // Spawns candidate i at the end of its move-in path (standing) or at its start (walking in).
    void SpawnCandidate(std::size_t i, bool standing);
    // A new NPC row and skin drawn for a candidate.
    static bool DrawCandidate(AutoCashier& cashier);
    bool HasStaff() const;
};
