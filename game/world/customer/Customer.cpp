/*
 * Runs one shopper as a chain of coroutines: roam along a path, visit the shelves, queue, pay,
 * then walk back to the path and on to its end. A new customer starts with the roam, a saved one
 * at the step its record names. Steps that wait check a weak reference afterwards and throw
 * OperationCanceled if the customer is gone, which unwinds the chain. The steps share the cart,
 * the distance along the path, the chosen payment and credited_, which tells MoveOut that the save
 * record is already dealt with.
 */
#include "game/world/customer/Customer.h"

#include <string>
#include <vector>

#include "engine/async/Delay.h"
#include "engine/async/NextFrame.h"
#include "engine/async/WaitUntil.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/OperationCanceled.h"
#include "engine/core/Random.h"
#include "engine/physics/Collider.h"
#include "engine/runtime/Engine.h"
#include "engine/tween/TweenManager.h"
#include "game/data/GameConst.h"
#include "game/data/SaveDataService.h"
#include "game/data/currency/Cash.h"
#include "game/data/models/CustomerModel.h"
#include "game/data/records/CustomerSaveData.h"
#include "game/data/records/ShelfSaveData.h"
#include "game/data/tables/Character.h"
#include "game/data/tables/Database.h"
#include "game/data/tables/Item.h"
#include "game/framework/services/Service.h"
#include "game/utility/PoolUtility.h"
#include "game/world/checkout/CashPayment.h"
#include "game/world/checkout/CashierCounter.h"
#include "game/world/checkout/CustomerPrePayment.h"
#include "game/world/checkout/DebitCard.h"
#include "game/world/checkout/ICheckoutCounter.h"
#include "game/world/checkout/PlayerWallet.h"
#include "game/world/checkout/SaleRecord.h"
#include "game/world/clock/GameClock.h"
#include "game/world/customer/CustomerVisual.h"
#include "game/world/customer/HandCart.h"
#include "game/world/customer/IAgent.h"
#include "game/world/customer/WalkerSteps.h"
#include "game/world/goods/IGoods.h"
#include "game/world/goods/SpawnerUtility.h"
#include "game/world/interact/ISavableObject.h"
#include "game/world/shelf/CustomerPosition.h"
#include "game/world/shelf/ICabin.h"
#include "game/world/shelf/IPartition.h"
#include "game/world/spawner/Spawner.h"

namespace {

// The customer record's states.
constexpr int kShoppingItem = 1;
constexpr int kQueuingOnCounter = 2;

SaveDataService* Saves() {
    return Vantor::Dravo::Runtime::Service::Get<SaveDataService>();
}

}  // namespace

// Made with the customer, so the token can be handed out and cancelled without a null check.
Customer::Customer() : cancellationTokenSource(std::make_unique<engine::CancellationTokenSource>()) {}

void Customer::OnEnable() {
    if (IAgent* agent = Agent.Get()) {
        agent->Init();
    }
}

void Customer::OnDestroy() {
    cancellationTokenSource->Cancel();
}

bool Customer::LoadLook() {
    // A pooled customer may have ended roaming last time; it is not roaming until it walks again.
    IsRoaming = false;
    CustomerVisual* visual = customerVisual.Get();
    // Callers go on after a failure: the customer walks without a cart, CartCount reads 0 and the
    // payment step is skipped.
    if (!visual || !characterData_ || !visual->LoadCharacter(*characterData_)) {
        engine::Log::Error("Customer: no character to show for customer " + std::to_string(jsonID_));
        return false;
    }
    CustomerCart = visual->CustomerCart;
    return true;
}

void Customer::Init() {
    LoadLook();
    PathHolder* paths = PathHolder::Instance();
    // The path must be set before the actions run, because MoveWithPath ends a customer that has
    // none.
    path = paths ? paths->GetRandomPath(pathIndex) : nullptr;
    RunActions().Forget();
}

void Customer::InitFast() {
    LoadLook();
    PathHolder* paths = PathHolder::Instance();
    // The same chain as Init; only the way the path is picked differs.
    path = paths ? paths->GetPathNear(pathIndex) : nullptr;
    RunActions().Forget();
}

void Customer::InitTut() {
    PathHolder* paths = PathHolder::Instance();
    path = paths ? paths->tutPath : nullptr;
    LoadLook();
    ContinueShopping().Forget();
    if (Spawner* spawner = Spawner::Instance()) {
        // This customer skips the roam and so the entrance check, and has to be counted here.
        // MoveOut counts it out again like the others.
        spawner->ReceiveCustomer();
    }
    // A marker that GetMaxGoodCanTake tests. It is in time although the shopping was started
    // above, because ContinueShopping first waits a frame.
    pathIndex = kTutorialPathIndex;
}

void Customer::Load(const IModel& model) {
    const auto* saved = dynamic_cast<const CustomerModel*>(&model);
    if (!saved) {
        return;
    }
    const Character* characters = Database::Get<Character>();
    // An unknown id keeps the character data the customer already has.
    if (const CharacterData* row = characters ? characters->GetRowByID(saved->ID) : nullptr) {
        characterData_ = row;
    }
    LoadLook();
    const Item* items = Database::Get<Item>();
    CustomerVisual* visual = customerVisual.Get();
    // Saved goods are spawned again one by one. An id without a table row or a model is skipped,
    // and the rest still reach the cart.
    for (const int id : saved->GoodsID) {
        const ItemData* row = items ? items->GetRowByID(id) : nullptr;
        engine::Transform* spawned = row && visual && CustomerCart
                                         ? SpawnerUtility::SpawnGoods(id, visual->HandCartAnchor())
                                         : nullptr;
        IGoods* goods = spawned ? spawned->GetGameObject().GetComponent<IGoods>() : nullptr;
        if (!goods) {
            continue;
        }
        // Set before the cart takes the piece: SaveRecord leaves out goods that have no item data.
        goods->SetItemData(*row);
        CustomerCart->ReceiveGood(*goods);
    }
    distanceTravelled = saved->TravelDistance;
    pathIndex = saved->PathIndex;
    PathHolder* paths = PathHolder::Instance();
    // Not needed until MoveOut, which ends the customer on the spot when there is no path to
    // return to.
    path = paths ? paths->RoamPathAt(pathIndex) : nullptr;
    if (IAgent* agent = Agent.Get()) {
        agent->Teleport(saved->Position, saved->Rotation);
    }
    // A record in any other state was never written by a customer: it stands and starts nothing.
    if (saved->State == kQueuingOnCounter) {
        ContinueQueuing().Forget();
    } else if (saved->State == kShoppingItem) {
        ContinueShopping().Forget();
    }
}

void Customer::Move(float speedParameter) {
    if (CustomerVisual* visual = customerVisual.Get()) {
        visual->TweenSpeed(speedParameter);
    }
}

engine::Task<void> Customer::RunActions() {
    co_await MoveWithPath();
    // The flag carries the outcome of the roam: OnTriggerEnter clears it when the store takes the
    // customer in, otherwise it is still set here.
    if (IsRoaming) {
        co_return;  // walked past the store and ended
    }
    co_await GoShopping();
    co_await GoPayment();
    co_await MoveOut();
}

engine::Task<void> Customer::ContinueShopping() {
    co_await engine::NextFrame(Token());
    co_await GoShopping();
    co_await GoPayment();
    co_await MoveOut();
}

engine::Task<void> Customer::MoveWithPath() {
    const engine::CancellationToken token = Token();
    IsRoaming = true;
    if (IAgent* agent = Agent.Get()) {
        // The roam moves the transform itself, so the navigation agent must not steer the same
        // body.
        agent->ActiveAgent(false);
    }
    Move(1.f);
    if (!path) {
        engine::Log::Warning("Customer: no roam path for customer " + std::to_string(jsonID_));
        End();
        co_return;
    }
    engine::Transform& transform = GetTransform();
    transform.SetPosition(path->GetPointAtDistance(distanceTravelled));
    const bool reachedEnd =
        co_await WalkerSteps::Roam(transform, *path, distanceTravelled, speed, IsRoaming, token);
    // A roam cut short by the entrance must not end the customer, as its shopping comes next.
    if (reachedEnd) {
        End();
    }
}

void Customer::OnTriggerEnter(engine::Collider& other) {
    // Customers already inside, or leaving past the entrance, are no longer roaming and so are not
    // counted a second time.
    if (!other.GetGameObject().CompareTag("Entrance") || !IsRoaming) {
        return;
    }
    const GameClock* clock = GameClock::Instance();
    Spawner* spawner = Spawner::Instance();
    // With the store closed or full the flag stays set, and the customer walks on along its path.
    if (clock && clock->IsStoreOpening() && spawner && spawner->CanReceiveCustomer()) {
        spawner->ReceiveCustomer();
        IsRoaming = false;
    }
}

engine::Task<void> Customer::GoShopping() {
    Move(1.f);
    if (IAgent* agent = Agent.Get()) {
        agent->SetSpeed(speed);
    }
    Visits visits;
    co_await DoShoppingLoop(visits);
    // One visit is certain, then each further cabin gives one roll. With four cabins that is one
    // visit and up to three rolls. A failed roll or a full cart uses up its turn without ending
    // the loop.
    for (std::size_t i = 1; !visits.done; ++i) {
        Spawner* spawner = Spawner::Instance();
        if (!spawner || i >= spawner->Cabins.size()) {
            break;
        }
        const int roll = engine::Random::Range(0, 1000);
        if (roll >= kNextVisitRoll && static_cast<int>(CartCount()) < GetMaxGoodCanTake()) {
            co_await DoShoppingLoop(visits);
        }
    }
}

bool Customer::ChooseCabin(Visits& visits) {
    visits.point.Reset();
    Spawner* spawner = Spawner::Instance();
    while (spawner && visits.cursor < spawner->Cabins.size()) {
        // The cursor only moves forward, so a trip looks at each cabin at most once. One passed
        // over as empty or crowded is not tried again.
        engine::Ref<ICabin> cabin = spawner->Cabins[visits.cursor++];
        visits.cabin = cabin;
        CustomerPosition* point = nullptr;
        if (cabin && cabin->AvailableGoods() && cabin->TryGetCustomerPosition(point) && point) {
            // Claimed before the walk starts, so no other customer picks the same point meanwhile.
            // DoShoppingLoop frees it after the visit.
            point->IsOccupied = true;
            visits.point = point;
            return true;
        }
    }
    return false;
}

engine::Task<void> Customer::DoShoppingLoop(Visits& visits) {
    // A scan that claims no point ends the visits: the last visit's point is free again.
    if (!ChooseCabin(visits)) {
        visits.done = true;
        co_return;
    }
    engine::Ref<Customer> self(this);
    engine::Ref<CustomerPosition> point = visits.point;
    engine::Ref<ICabin> cabin = visits.cabin;
    if (IAgent* agent = Agent.Get()) {
        agent->ActiveAgent(true);
        co_await agent->MoveToTarget(point->Coor(), Token());
    }
    // The customer may have been destroyed during the walk; its members must not be touched before
    // this check.
    if (!self) {
        throw engine::OperationCanceled();
    }
    if (cabin) {
        LookAtCabin(*cabin);
    }
    Move(0.f);
    co_await TakeGoodsFromCabin(cabin);
    // Stored after each visit with the cart as it now is, so a restart sends the customer to the
    // counter rather than round the shelves again.
    SaveRecord(kQueuingOnCounter);
    if (point) {
        point->IsOccupied = false;
    }
    Move(1.f);
}

void Customer::LookAtCabin(ICabin& cabin) {
    WalkerSteps::TurnToward(GetTransform(), cabin.GetTransform().Position());
}

engine::Task<void> Customer::TakeGoodsFromCabin(engine::Ref<ICabin> cabin) {
    engine::Ref<Customer> self(this);
    if (engine::Random::Range(0, 1000) >= kThinkRoll) {
        if (CustomerVisual* visual = customerVisual.Get()) {
            // Thinking is not cancellable: a customer gone meanwhile stops its routines here.
            co_await visual->PlayAnimationThink(engine::Random::Range(0.5f, 1.5f));
            if (!self) {
                throw engine::OperationCanceled();
            }
        }
    }
    Spawner* spawner = Spawner::Instance();
    // Nothing is taken while the checkout zone has no room for another customer, so the visit ends
    // without goods from this shelf.
    if (!cabin || !spawner || !spawner->CheckoutZone || !spawner->CheckoutZone->CanReceiveCustomer()) {
        co_return;
    }
    // A pick that takes nothing ends the taking: the shelf has run out.
    if (!co_await PickGoodsToCart(cabin)) {
        co_return;
    }
    // Asked once, because the tutorial limit is random and would change from one pick to the next.
    const int limit = GetMaxGoodCanTake();
    while (static_cast<int>(CartCount()) < limit) {
        // At a rate of 30 the rolls 0 to 30 end the taking. The first pick above needs no roll.
        if (engine::Random::Range(0, 100) <= MinRateToPickGood()) {
            break;
        }
        if (!co_await PickGoodsToCart(cabin)) {
            break;
        }
    }
}

engine::Task<bool> Customer::PickGoodsToCart(engine::Ref<ICabin> cabin) {
    if (!cabin) {
        co_return false;
    }
    IGoods* taken = nullptr;
    const auto& levels = cabin->GetPartitions();
    // Levels are searched from index 0, and the first one with goods gives a single piece. The
    // index also names the level in the shelf record.
    for (std::size_t i = 0; i < levels.size() && !taken; ++i) {
        IPartition* level = levels[i].Get();
        if (!level || !level->AvailableGoods()) {
            continue;
        }
        taken = level->PopGoods();
        SaveDataService* saves = Saves();
        const auto* shelf = dynamic_cast<const ISavableObject*>(cabin.Get());
        if (taken && taken->GetItemData() && shelf && saves && saves->ShelfSaveData) {
            // Done before the waits below, so a restart during the animation does not find the
            // piece on the shelf again.
            saves->ShelfSaveData->RemoveGoodsFromShelf(shelf->JsonID(), static_cast<int>(i),
                                                       taken->GetItemData()->ID);
        }
    }
    if (!taken) {
        co_return false;
    }
    const engine::CancellationToken token = Token();
    // Held weakly from here on: the piece may be destroyed during the waits, and the plain pointer
    // would not show it.
    engine::Ref<IGoods> goods = taken->Self();
    engine::Ref<CustomerVisual> visual = customerVisual;
    if (visual) {
        visual->PlayAnimationPicking();
    }
    co_await engine::Delay(kPickSeconds, token);
    if (visual) {
        visual->SetStateHoldingGoods(true);
    }
    if (goods && visual && visual->HandMoney()) {
        engine::Transform& item = goods->GetTransform();
        item.SetParent(visual->HandMoney(), true);
        engine::Engine::Current().Tweens().LocalMove(item, glm::vec3(0.f), kToHandSeconds);
    }
    // As long as the move above, so the cart takes the piece when it has reached the hand.
    co_await engine::Delay(kToHandSeconds, token);
    if (goods && CustomerCart) {
        CustomerCart->ReceiveGood(*goods);
    }
    co_await engine::Delay(kToCartSeconds, token);
    // True means that the shelf gave a piece, even if that piece vanished before it reached the
    // cart.
    co_return true;
}

void Customer::SaveRecord(int state) {
    SaveDataService* saves = Saves();
    if (!saves || !saves->CustomerSaveData) {
        return;
    }
    // Goods without item data are left out, so a record can list fewer ids than the cart holds.
    std::vector<int> goodsIDs;
    if (CustomerCart) {
        for (const auto& goods : CustomerCart->GetGoods()) {
            if (goods && goods->GetItemData()) {
                goodsIDs.push_back(goods->GetItemData()->ID);
            }
        }
    }
    const engine::Transform& transform = GetTransform();
    saves->CustomerSaveData->SaveCustomerData(jsonID_, characterData_ ? characterData_->ID : 0, goodsIDs,
                                              transform.Position(), transform.Rotation(), state, pathIndex,
                                              distanceTravelled);
}

std::size_t Customer::CartCount() const {
    return CustomerCart ? CustomerCart->GetGoods().size() : 0u;
}

int Customer::GetMaxGoodCanTake() const {
    // Tested first, so the tutorial customer keeps its own limit on day 0 too.
    if (pathIndex == kTutorialPathIndex) {
        return engine::Random::Range(2, 4);
    }
    const GameClock* clock = GameClock::Instance();
    // Day 0 caps the cart at 2. Without a clock the ordinary limit holds.
    if (clock && clock->GetDayPast() == 0) {
        return 2;
    }
    return GameConst::MaxGoodsCanTake;
}

engine::Task<void> Customer::GoPayment() {
    Spawner* spawner = Spawner::Instance();
    ICheckoutCounter* counter = nullptr;
    // An empty cart or no counter skips the payment; the callers go on to MoveOut either way.
    if (CartCount() == 0 || !spawner || !spawner->CheckoutZone ||
        !spawner->CheckoutZone->TryGetCheckoutCounter(counter) || !counter) {
        co_return;
    }
    co_await Queuing(
        engine::Ref<ICheckoutCounter>::Of(dynamic_cast<const engine::Object*>(counter), counter));
}

engine::Task<void> Customer::ContinueQueuing() {
    if (CustomerVisual* visual = customerVisual.Get()) {
        // The record does not hold the pose, so a restored customer gets its holding arms back
        // here.
        visual->SetStateHoldingGoods(true);
    }
    co_await engine::NextFrame(Token());
    co_await GoPayment();
    co_await MoveOut();
}

// Takes the first free place. At the front it pays; further back it waits for the place ahead and
// then calls itself to move up. With places 0 and 1 taken it stands at 2, and moves to 1 once that
// is free, or straight to 0 if both are.
engine::Task<void> Customer::Queuing(engine::Ref<ICheckoutCounter> counter) {
    if (!counter) {
        co_return;
    }
    // A copy: the places are read again after waits, when the counter may be gone.
    const std::vector<engine::Ref<CustomerPosition>> places = counter->CustomerPosition();
    std::size_t index = 0;
    while (index < places.size() && (!places[index] || places[index]->IsOccupied)) {
        ++index;
    }
    if (index == places.size()) {
        co_return;  // every place taken: the customer leaves with its goods
    }
    engine::Ref<CustomerPosition> place = places[index];
    // Claimed before the walk, so two customers never head for the same place.
    place->IsOccupied = true;
    const engine::CancellationToken token = Token();
    engine::Ref<Customer> self(this);
    IAgent* agent = Agent.Get();
    if (agent) {
        agent->ActiveAgent(true);
    }
    Move(1.f);
    if (agent) {
        co_await agent->MoveToTarget(place->Coor(), token);
    }
    if (!self) {
        throw engine::OperationCanceled();
    }
    if (!counter) {
        co_return;
    }
    // Index 0 is the front, the only place where goods are laid out and paid for.
    if (index > 0) {
        if (place) {
            engine::Engine::Current().Tweens().Rotate(GetTransform(), place->GetTransform().Rotation(),
                                                      WalkerSteps::kLookAtDuration);
        }
        Move(0.f);
        engine::Ref<CustomerPosition> ahead = places[index - 1];
        // A named awaiter: the compiler destroys a temporary predicate of a co_await twice.
        engine::WaitUntilAwaiter aheadFree =
            engine::WaitUntil([ahead] { return !ahead || !ahead->IsOccupied; });
        co_await aheadFree;
        if (!self) {
            throw engine::OperationCanceled();
        }
        if (place) {
            // Given up before looking again, so that a customer waiting behind for this place can
            // move up as well.
            place->IsOccupied = false;
        }
        if (!counter) {
            co_return;
        }
        co_await Queuing(counter);
        co_return;
    }
    Move(0.f);
    // The bill is added up while the goods are still in the cart, before they go to the counter.
    PreparePayment();
    co_await ArrangeGoodsOnCounter(counter);
    if (!counter) {
        co_return;
    }
    // The customer's token: the counter's waits must not outlive the scene that holds them both.
    co_await counter->CheckoutForCustomer(*this, token);
    if (!self) {
        throw engine::OperationCanceled();
    }
    if (counter && counter->State() != CheckoutCounterState::ActiveByPlayer) {
        // Packed by a cashier, who has credited the sale: the record goes with the credit. Goods the
        // player scanned just before leaving the counter are nobody's credit yet.
        if (counter->LastIncome() != 0.f) {
            CreditHandOver(*counter);
        } else if (SaveDataService* saves = Saves(); saves && saves->CustomerSaveData) {
            saves->CustomerSaveData->RemoveCustomerData(jsonID_);
            // Nothing was credited here, but the flag keeps MoveOut from removing the same id a
            // second time.
            credited_ = true;
        }
        if (place) {
            place->IsOccupied = false;
        }
        co_return;
    }
    co_await PaidMoney(counter);
    // Asked again because the player may have left the counter while the money was held out. The
    // sale then still has to be credited, and no payment screen follows.
    if (!counter || counter->State() != CheckoutCounterState::ActiveByPlayer) {
        if (counter) {
            CreditHandOver(*counter);
        }
        if (place) {
            place->IsOccupied = false;
        }
        co_return;
    }
    if (IPaymentMethod* payment = paymentMethod_) {
        engine::Task<void> check = payment->Check();
        co_await check;
        // The screens end their payment when the scene goes, after this customer has gone with it.
        if (!self) {
            throw engine::OperationCanceled();
        }
        // PreparePayment gave the payment this customer's record id, so MoveOut must leave that
        // record alone.
        credited_ = true;
    }
    co_await TakeTheChange();
    if (place) {
        // The front place stays taken until the change scene is over, and only then does the next
        // customer step up.
        place->IsOccupied = false;
    }
}

void Customer::CreditHandOver(const ICheckoutCounter& counter) {
    // The money goes in first, as SaleRecord counts a sale whose bill is already in Cash. Its call
    // also drops the customer's record.
    Cash::UpdateManual(Cash(counter.LastIncome()));
    SaleRecord::Count(counter.LastIncome(), counter.LastProfit(), jsonID_);
    credited_ = true;
}

void Customer::PreparePayment() {
    float bill = 0.f;
    float profit = 0.f;
    if (CustomerCart) {
        for (const auto& goods : CustomerCart->GetGoods()) {
            if (goods) {
                bill += CashierCounter::SalePrice(*goods);
                profit += CashierCounter::Profit(*goods);
            }
        }
    }
    SaveDataService* saves = Saves();
    const int level = saves && saves->PlayerSaveData ? saves->PlayerSaveData->GetCurrentLevel() : 0;
    payment_ = CustomerPrePayment::ChoosePayment(bill, profit, level);
    // The kind of payment decides which model the hand holds out, and each kind receives the
    // record id it settles.
    if (auto* cash = dynamic_cast<CashPayment*>(payment_.get())) {
        cash->customerJsonID = jsonID_;
        paymentModel = cashModel;
    } else if (auto* card = dynamic_cast<DebitCard*>(payment_.get())) {
        card->customerJsonID = jsonID_;
        paymentModel = debitModel;
    }
    // A plain view of the object payment_ owns; it must be set again whenever payment_ is
    // replaced.
    paymentMethod_ = payment_.get();
}

engine::Task<void> Customer::ArrangeGoodsOnCounter(engine::Ref<ICheckoutCounter> counter) {
    engine::Ref<Customer> self(this);
    if (!counter) {
        co_return;
    }
    WalkerSteps::TurnToward(GetTransform(), counter->GiveChangePosition());
    std::vector<engine::Ref<IGoods>> goods;
    if (CustomerCart) {
        // A copy, because the loop waits between goods and the cart's own list may change or go
        // meanwhile.
        goods = CustomerCart->GetGoods();
    }
    for (const auto& item : goods) {
        if (!item || !counter) {
            continue;
        }
        item->GetTransform().GetGameObject().SetActive(true);
        // Laid out one at a time: the next piece starts only when the counter has finished with
        // this one.
        co_await counter->TakeGoods(*item);
        if (!self) {
            throw engine::OperationCanceled();
        }
    }
    if (CustomerVisual* visual = customerVisual.Get()) {
        visual->SetStateHoldingGoods(false);
    }
}

engine::Task<void> Customer::PaidMoney(engine::Ref<ICheckoutCounter> counter) {
    const engine::CancellationToken token = Token();
    engine::Ref<Customer> self(this);
    CustomerVisual* visual = customerVisual.Get();
    if (visual) {
        visual->PlayAnimationGiveMoney(true);
    }
    engine::Transform* hand = visual ? visual->HandMoney() : nullptr;
    // Without a model nothing is held out, and the wait below ends at once.
    engine::Transform* spawned = paymentModel ? PoolUtility::SpawnObject(paymentModel, hand) : nullptr;
    if (spawned) {
        spawned->SetLocalPosition(glm::vec3(0.f));
        spawned->SetLocalRotation(glm::quat(1.f, 0.f, 0.f, 0.f));
    }
    auto prop = spawned ? engine::Ref<engine::Transform>::Of(&spawned->GetGameObject(), spawned)
                        : engine::Ref<engine::Transform>();
    // Back in its pool it is inactive, and may be held out anew by someone else: no longer ours.
    const auto held = [&] { return prop && prop->GetGameObject().ActiveSelf() && prop->Parent() == hand; };
    // Ends when the prop leaves the hand, which is how the player accepts the money. If staff take
    // the counter over instead, the customer puts the prop back in its pool itself.
    while (held()) {
        co_await engine::NextFrame(token);
        // The prop is tested again after the frame's wait, as it may have gone back to the pool
        // during that frame.
        if (counter && counter->State() == CheckoutCounterState::ActiveByStaff && held()) {
            PoolUtility::DeSpawnObject(prop.Get());
            break;
        }
    }
    if (!self) {
        throw engine::OperationCanceled();
    }
    if (CustomerVisual* look = customerVisual.Get()) {
        look->PlayAnimationGiveMoney(false);
    }
    Move(0.f);
}

engine::Task<void> Customer::TakeTheChange() {
    engine::Ref<Customer> self(this);
    engine::Ref<CustomerVisual> visual = customerVisual;
    if (visual) {
        const auto* cash = dynamic_cast<const CashPayment*>(paymentMethod_);
        // The margin absorbs rounding: a change of 0.01 is taken, a remainder of 0.00003 is not.
        // Card payers and exact cash get the goodbye wave instead.
        if (cash && cash->TheChange() > 0.0001f) {
            // Set before the animation starts, so the laid-out money can vanish at the moment the
            // hand takes it. It captures nothing and so cannot outlive anything it uses.
            visual->onMoneyTaken = [] {
                if (PlayerWallet* wallet = PlayerWallet::Instance()) {
                    wallet->Clear();
                }
            };
            co_await visual->PlayAnimationTakeMoney();
        } else {
            co_await visual->PlayAnimationBye();
        }
    }
    if (!self) {
        throw engine::OperationCanceled();
    }
    co_await engine::NextFrame(Token());
}

void Customer::ClearCart() {
    ICustomerCart* cart = CustomerCart.Get();
    if (!cart) {
        return;
    }
    CustomerVisual* visual = customerVisual.Get();
    const engine::Transform* model = visual ? visual->characterObj.Get() : nullptr;
    for (const auto& goods : cart->GetGoods()) {
        // Goods handed away (onto a counter) are no longer the customer's to return.
        if (goods && model && goods->GetTransform().IsChildOf(*model)) {
            PoolUtility::DeSpawnObject(&goods->GetTransform());
        }
    }
    // Emptied last, since the loop above needs the list to find the goods to give back.
    cart->Clear();
    if (visual) {
        visual->SetStateHoldingGoods(false);
    }
}

engine::Task<void> Customer::MoveOut() {
    const engine::CancellationToken token = Token();
    engine::Ref<Customer> self(this);
    IAgent* agent = Agent.Get();
    if (agent) {
        // The way from the store back to the path is walked by the navigation agent.
        agent->ActiveAgent(true);
    }
    Move(1.f);
    if (Spawner* spawner = Spawner::Instance()) {
        // Called as the customer sets off, so its room in the store is free before it has walked
        // away.
        spawner->ByeCustomer();
    }
    // A record dropped with the credit may since be a newcomer's under the same id.
    if (SaveDataService* saves = Saves(); saves && saves->CustomerSaveData && !credited_) {
        saves->CustomerSaveData->RemoveCustomerData(jsonID_);
    }
    // The object is pooled, and its next customer must start with a record of its own to remove.
    credited_ = false;
    if (!path) {
        End();
        co_return;
    }
    // Aims half a second of walking further along the path: at speed 2 and distance 10 the target
    // is at 11.
    distanceTravelled += speed * 0.5f;
    if (agent) {
        co_await agent->MoveToTarget(path->GetPointAtDistance(distanceTravelled), token);
    }
    if (!self) {
        throw engine::OperationCanceled();
    }
    if (IAgent* body = Agent.Get()) {
        // Switched off before the path takes over, so that agent and path do not both move the
        // body.
        body->ActiveAgent(false);
    }
    // Must come before End, which drops the reference to the cart.
    ClearCart();
    co_await WalkerSteps::FollowPathToEnd(GetTransform(), *path, distanceTravelled, speed, token);
    End();
}

void Customer::End() {
    // Reset for the next use from the pool: a new roam starts at the beginning of its path.
    distanceTravelled = 0.f;
    // The cart comes with the character's look, and the next LoadLook sets it again.
    CustomerCart.Reset();
    WalkerSteps::Despawn(GetTransform(), customerVisual.Get());
}
