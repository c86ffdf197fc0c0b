#pragma once

// A shopper of the store: roams a path past the entrance, turns in when the store is open and has
// room, takes goods from shelf to shelf, goes to pay, and leaves along its path back to the pool.
// From its first shelf visit until it starts to leave it is kept in the customer save record, so a
// restart brings it back with its goods.

#include <memory>

#include "engine/assets/Prefab.h"
#include "engine/async/Task.h"
#include "engine/core/CancellationTokenSource.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/world/checkout/IPaymentMethod.h"
#include "game/world/customer/ICustomer.h"
#include "game/world/customer/PathHolder.h"

class CustomerPosition;
class ICheckoutCounter;
class IAgent;
class ICabin;
class CustomerVisual;

class Customer : public engine::Component, public ICustomer {
public:
    // Out of 1000: a roll at or above this makes another shelf visit.
    static constexpr int kNextVisitRoll = 501;
    // Out of 1000: a roll at or above this thinks before taking.
    static constexpr int kThinkRoll = 701;
    // Out of 100: a roll at or below this stops taking; -1 never stops (the tutorial customer).
    static constexpr int kStopRoll = 50;
    static constexpr int kTutorialPathIndex = -1;
    static constexpr float kPickSeconds = 1.3f;
    static constexpr float kToHandSeconds = 0.6f;
    static constexpr float kToCartSeconds = 0.4f;

    engine::Ref<IAgent> Agent;
    engine::Ref<CustomerVisual> customerVisual;
    // The props held out at payment.
    engine::Prefab debitModel;
    engine::Prefab cashModel;
    // The one held out this time, set with the payment.
    engine::Prefab paymentModel;
    float speed = 3.f;
    bool IsRoaming = false;
    PathHolder::Path path;
    float distanceTravelled = 0.f;
    int pathIndex = 0;

    Customer();

    // ICustomer
    IPaymentMethod* GetPaymentMethod() const override { return paymentMethod_; }
    void SetPaymentMethod(IPaymentMethod* method) override { paymentMethod_ = method; }
    ICustomerCart* Cart() override { return CustomerCart.Get(); }
    engine::Transform& GetTransform() override { return Component::GetTransform(); }
    const CharacterData* GetCharacterData() const override { return characterData_; }
    void SetCharacterData(const CharacterData& row) override { characterData_ = &row; }
    int JsonID() const override { return jsonID_; }
    void SetJsonID(int id) override { jsonID_ = id; }
    // Restores a CustomerModel (anything else is ignored) and resumes it by its saved state.
    void Load(const IModel& model) override;

    engine::Ref<ICustomerCart> CustomerCart;

    // By the spawner, after the id and the character are set: a random roam path.
    void Init();
    // The next near path.
    void InitFast();
    // The tutorial customer: the tutorial path, counted inside at once, shops straight away.
    void InitTut();

    engine::Task<void> RunActions();
    engine::Task<void> ContinueShopping();
    engine::Task<void> GoShopping();
    engine::Task<void> TakeGoodsFromCabin(engine::Ref<ICabin> cabin);
    engine::Task<void> MoveOut();
    engine::Task<void> MoveWithPath();
    // Queues at the last counter with room and pays there; nothing without goods or a free place.
    engine::Task<void> GoPayment();
    // A restored customer that had finished shopping: holds its goods, pays and leaves.
    engine::Task<void> ContinueQueuing();
    // Takes the first free place of the counter's queue, moves up place by place, and at the front
    // lays its goods down, is checked out and pays. Ends at once when every place is taken.
    engine::Task<void> Queuing(engine::Ref<ICheckoutCounter> counter);
    engine::Task<void> ArrangeGoodsOnCounter(engine::Ref<ICheckoutCounter> counter);
    // Holds out the payment prop until the player taps it or a cashier works the counter.
    engine::Task<void> PaidMoney(engine::Ref<ICheckoutCounter> counter);
    engine::Task<void> TakeTheChange();
    // The bill of the cart at sale prices and the payment chosen for it.
    void PreparePayment();

    int GetMaxGoodCanTake() const;
    int MinRateToPickGood() const { return pathIndex == kTutorialPathIndex ? -1 : kStopRoll; }
    void End();

    void OnEnable() override;
    void OnDestroy() override;
    void OnTriggerEnter(engine::Collider& other) override;

private:
    // The shelf cursor of one GoShopping call.
    struct Visits {
        std::size_t cursor = 0;
        engine::Ref<ICabin> cabin;
        engine::Ref<CustomerPosition> point;
        bool done = false;
    };

    // Loads the character model and takes its hand cart; false without one.
    bool LoadLook();
    engine::Task<void> DoShoppingLoop(Visits& visits);
    // Claims the next free standing point of a shelf with goods; false when the scan finds none.
    bool ChooseCabin(Visits& visits);
    void LookAtCabin(ICabin& cabin);
    // False when no level had goods to take.
    engine::Task<bool> PickGoodsToCart(engine::Ref<ICabin> cabin);
    void SaveRecord(int state);
    // Goods still in the hands go back to their pool; the cart forgets every item.
    void ClearCart();
    std::size_t CartCount() const;
    void Move(float speedParameter);
    engine::CancellationToken Token() const { return cancellationTokenSource->Token(); }

    // A cashier took over after the player scanned: the scanned goods are credited here.
    void CreditHandOver(const ICheckoutCounter& counter);

    std::unique_ptr<engine::CancellationTokenSource> cancellationTokenSource;
    std::unique_ptr<IPaymentMethod> payment_;
    IPaymentMethod* paymentMethod_ = nullptr;
    const CharacterData* characterData_ = nullptr;
    int jsonID_ = -1;
    // The save record went with the bill's credit; leaving must not drop a record since given the id.
    bool credited_ = false;
};
