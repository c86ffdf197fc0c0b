/*
 * Carries one box from pick-up until it leaves the hand, with model as the sign that a carry is
 * going on. Interact sets model and starts the flight; Update then counts a cooldown, turns clicks
 * into DoAction and moves the highlight. DoAction chooses by content: a box with goods is matched
 * with a level from FindPartition, an empty one with a bin. The carry ends in CheckPutToTrashBin
 * or Release, and both clear model, the highlight and the resolver before they switch the object
 * off.
 */
#include "game/world/carton/CartonBoxInteract.h"

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include <glm/gtc/quaternion.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/physics/Physics.h"
#include "engine/runtime/Engine.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TweenManager.h"
#include "game/data/SaveDataService.h"
#include "game/data/tables/ItemData.h"
#include "game/framework/services/Service.h"
#include "game/utility/EngineUtilityExtension.h"
#include "game/world/decoration/TrashBin.h"
#include "game/world/goods/IGoods.h"
#include "game/world/interact/IEnvironmentDecoration.h"
#include "game/world/interact/ISavableObject.h"
#include "game/world/interact/InteractiveInputResolver.h"
#include "game/world/interact/PriceTagScreens.h"
#include "game/world/interact/RaycastShooter.h"
#include "game/world/player/CameraDragger.h"
#include "game/world/player/GameCamera.h"
#include "game/world/shelf/HorizontalPartition.h"
#include "game/world/shelf/ICabin.h"
#include "game/world/shelf/IPartition.h"

namespace {

// May give nullptr; the callers below test it, so the carry goes on without saving.
SaveDataService* Saves() {
    return Vantor::Dravo::Runtime::Service::Get<SaveDataService>();
}

// The shelf the level belongs to, and the level's index among its levels; nullptr and -1 when the
// level is no shelf's.
ICabin* CabinOf(IPartition& level, int& index) {
    index = -1;
    // IPartition itself gives no way to the scene, so the cast goes across to the component that
    // implements it.
    auto* component = dynamic_cast<engine::Component*>(&level);
    ICabin* cabin = component ? component->GetGameObject().GetComponentInParent<ICabin>() : nullptr;
    if (!cabin) {
        return nullptr;
    }
    const auto& levels = cabin->GetPartitions();
    for (std::size_t i = 0; i < levels.size(); ++i) {
        // Levels are matched by identity. If the shelf's list does not hold this level, index is
        // still the -1 set at the top.
        if (levels[i].Get() == &level) {
            index = static_cast<int>(i);
            return cabin;
        }
    }
    return nullptr;
}

}  // namespace

void CartonBoxInteract::Start() {
    // A camera assigned beforehand is kept; the game camera is the fallback.
    if (!cam) {
        if (const GameCamera* gameCamera = GameCamera::Instance()) {
            cam = gameCamera->Cam();
        }
    }
}

void CartonBoxInteract::Interact(IInteractable& interactable) {
    auto* box = dynamic_cast<CartonBox*>(&interactable);
    if (!box) {
        return;
    }
    model = box;
    GetGameObject().SetActive(true);
    // The cooldown starts over with the carry, so no click acts until more than coolDownDoAction
    // seconds (0.2 by default) have passed.
    timer = 0.f;
    engine::Transform& transform = box->GetTransform();
    transform.SetParent(holdingPointTransform.Get(), true);
    const engine::Ref<CartonBox> carried(box);
    engine::TweenManager& tweens = engine::Engine::Current().Tweens();
    // The tweens aim at zero position and identity rotation in the holding point's space. The move
    // takes 0.5 s and the other two 0.3 s, so the box opens after half a second, and
    // CheckPutOnShelf refuses to take goods from a box that is not open. The target `this` is what
    // Release uses to complete the flight early.
    tweens.CreateSequence()
        .Append(tweens.LocalMove(transform, glm::vec3(0.f), 0.5f).SetEase(engine::Ease::OutQuad))
        .Join(tweens.Scale(transform, 0.5f, 0.3f).SetEase(engine::Ease::OutQuad))
        .Join(
            tweens.LocalRotate(transform, glm::quat(1.f, 0.f, 0.f, 0.f), 0.3f).SetEase(engine::Ease::OutQuad))
        .AppendCallback([carried] {
            // The box may be gone by the time the flight ends, hence the captured Ref and this
            // test.
            if (carried) {
                carried->OnOpen();
            }
        })
        .SetTarget(this);
}

void CartonBoxInteract::Update() {
    if (!model) {
        return;
    }
    timer += engine::Time::DeltaTime();
    const CameraDragger* dragger = CameraDragger::Instance();
    if (dragger && dragger->RaycastClickCollider && timer > coolDownDoAction) {
        // Restarted before the action, so a click that finds no shelf or bin costs a cooldown too.
        timer = 0.f;
        DoAction();
    }
    // DoAction may have just ended the carry; UpdateHighlight then finds no model and clears the
    // highlight.
    UpdateHighlight();
}

void CartonBoxInteract::UpdateHighlight() {
    if (!model || !cam) {
        DisableHighlight();
        return;
    }
    // The crosshair is the middle of the screen: 1920 x 1080 gives (960, 540).
    const glm::vec2 centre = glm::vec2(engine::Camera::ScreenSize()) * 0.5f;
    const std::optional<engine::RaycastHit> hit =
        engine::Physics::Raycast(cam->ScreenPointToRay(centre), raycastDistance, shelfRaycastLayerMask);
    if (!hit) {
        DisableHighlight();
        return;
    }
    // Same collider as in the last frame, so the lookup is skipped. This also holds for a collider
    // that belongs to no level, as it is cached below before the lookup.
    if (hit->collider == cachedHorizontalPartitionCollider.Get()) {
        return;
    }
    // The old level goes dark before a new one is lit, so this object lights one level at a time.
    if (HorizontalPartition* old = cachedHorizontalPartition.Get()) {
        old->EnableHighlight(false);
    }
    cachedHorizontalPartition.Reset();
    cachedHorizontalPartitionCollider = hit->collider;
    if (auto* level = EngineUtilityExtension::TryGetObjectOfType<HorizontalPartition>(*hit->collider)) {
        cachedHorizontalPartition = level;
        level->EnableHighlight(true);
    }
}

void CartonBoxInteract::DisableHighlight() {
    if (HorizontalPartition* old = cachedHorizontalPartition.Get()) {
        old->EnableHighlight(false);
    }
    cachedHorizontalPartition.Reset();
    // The collider has to be forgotten with the level; otherwise looking back at the same one
    // would return early in UpdateHighlight and leave it dark.
    cachedHorizontalPartitionCollider.Reset();
}

void CartonBoxInteract::DoAction() {
    CartonBox* box = model.Get();
    if (!box) {
        return;
    }
    if (box->IsEmptyAll()) {
        CheckPutToTrashBin();
    } else {
        CheckPutOnShelf();
    }
}

IPartition* CartonBoxInteract::FindPartition() const {
    const RaycastShooter* shooter = raycastShooter.Get();
    IPartition* looked = shooter ? shooter->RaycastShelf() : nullptr;
    if (!looked) {
        return nullptr;
    }
    // The neighbours are searched when the looked-at level is full; one free slot there settles
    // it.
    if (looked->GetAvailableSlot()) {
        return looked;
    }
    auto* cabin = dynamic_cast<ICabin*>(shooter->RaycastPickUp());
    if (!cabin) {
        return nullptr;
    }
    const auto& levels = cabin->GetPartitions();
    const auto found =
        std::find_if(levels.begin(), levels.end(),
                     [looked](const engine::Ref<IPartition>& level) { return level.Get() == looked; });
    if (found == levels.end()) {
        return nullptr;
    }
    const int n = static_cast<int>(levels.size());
    const int a = static_cast<int>(found - levels.begin());
    // Outward from the looked-at level, above first, wrapping round the ends of the level list.
    for (int i = 1; i <= n / 2; ++i) {
        // C++ keeps the sign in %, so n is added before the second remainder. With n = 5 and a = 4
        // the order is 0, 3, 1, 2. With n = 4 and a = 0 it is 1, 3, 2, 2: n / 2 rounds reach the
        // whole list, and an even n tests the opposite level twice. A single level gives no
        // rounds.
        for (const int index : {(a + i) % n, ((a - i) % n + n) % n}) {
            IPartition* level = levels[static_cast<std::size_t>(index)].Get();
            if (level && level->GetAvailableSlot()) {
                return level;
            }
        }
    }
    return nullptr;
}

void CartonBoxInteract::CheckPutOnShelf() {
    CartonBox* box = model.Get();
    IGoods* goods = nullptr;
    int index = -1;
    if (!box || !box->Opened() || !box->GetAvailableGood(goods, index)) {
        return;
    }
    // The target slot is found before anything is taken out, so without room the box and the
    // records stay as they are.
    IPartition* level = FindPartition();
    PartitionSlot* slot = level ? level->GetAvailableSlot() : nullptr;
    if (!slot) {
        return;
    }
    // Read while the item still lies in the box; -1 stands for an item without a row.
    const int itemID = goods->GetItemData() ? goods->GetItemData()->ID : -1;
    box->ReleaseSlot(index);
    goods->Move(*slot);

    SaveDataService* saves = Saves();
    int levelIndex = -1;
    ICabin* cabin = CabinOf(*level, levelIndex);
    // Casting a null cabin gives null, so the test of shelf below covers a level without a shelf
    // as well.
    const auto* shelf = dynamic_cast<const ISavableObject*>(cabin);
    if (saves && saves->ShelfSaveData && shelf) {
        saves->ShelfSaveData->AddGoodsToShelf(shelf->JsonID(), levelIndex, itemID);
    }
    if (saves && saves->PackageSaveData && box->JsonID() >= 0) {
        PackageSaveData& packs = *saves->PackageSaveData;
        packs.RemoveGoodsFromPack(box->JsonID(), itemID, index);
        // An emptied carton's record is gone; its id may go to a new carton, so this box forgets it.
        if (!packs.HasPack(box->JsonID())) {
            box->SetJsonID(-1);
        }
    }
    // Called after each item, but it returns until the last one has left the box.
    CheckSetPrice(*box);
}

void CartonBoxInteract::CheckSetPrice(const CartonBox& box) const {
    if (!box.IsEmptyAll() || box.ProductIDs().empty()) {
        return;
    }
    const SaveDataService* saves = Saves();
    const ItemPriceData* prices = saves ? saves->ItemPriceData.get() : nullptr;
    std::vector<int> unpriced;
    for (const int id : box.ProductIDs()) {
        // Without price data each valid id counts as unpriced. Repeats are dropped: taken ids 7,
        // 7, 9 with no prices give {7, 9} and open the list, while 7, 7 gives {7} and opens the
        // screen for that product.
        if (id >= 0 && !(prices && prices->ExistPrice(id)) &&
            std::find(unpriced.begin(), unpriced.end(), id) == unpriced.end()) {
            unpriced.push_back(id);
        }
    }
    if (unpriced.empty()) {
        return;
    }
    if (unpriced.size() == 1) {
        PriceTagScreens::ShowPriceTag(unpriced.front());
    } else {
        PriceTagScreens::ShowAllPriceTag();
    }
}

void CartonBoxInteract::CheckPutToTrashBin() {
    CartonBox* box = model.Get();
    const RaycastShooter* shooter = raycastShooter.Get();
    auto* bin = shooter ? dynamic_cast<TrashBin*>(shooter->RaycastEnvironmentDecoration()) : nullptr;
    if (!box || !bin) {
        return;
    }
    SaveDataService* saves = Saves();
    // CheckPutOnShelf sets the id to -1 once the record is gone, and then there is nothing to
    // remove.
    if (saves && saves->PackageSaveData && box->JsonID() >= 0) {
        saves->PackageSaveData->RemovePack(box->JsonID());
    }
    // The carry is over before the box flies off; the local pointer serves for the remaining
    // calls.
    model.Reset();
    box->GetTransform().SetParent(nullptr, true);
    box->OnTrash(*bin);
    DisableHighlight();
    if (InteractiveInputResolver* resolver = Resolver.Get()) {
        resolver->Release();
    }
    GetGameObject().SetActive(false);
}

void CartonBoxInteract::DropBox() {
    Release(false);
}

void CartonBoxInteract::ThrowBox() {
    Release(true);
}

void CartonBoxInteract::Release(bool throwBox) {
    CartonBox* box = model.Get();
    if (!box) {
        return;
    }
    // The pick-up flight ends where it would have, so the box leaves from the holding point.
    engine::Engine::Current().Tweens().Complete(this);
    DisableHighlight();
    if (InteractiveInputResolver* resolver = Resolver.Get()) {
        resolver->Release();
    }
    // Unparented after the flight is completed, because the flight's end pose is measured from the
    // holding point.
    box->GetTransform().SetParent(nullptr, true);
    if (throwBox) {
        box->OnThrow();
    } else {
        box->OnDrop();
    }
    SaveDataService* saves = Saves();
    if (saves && saves->PackageSaveData && box->JsonID() >= 0) {
        const engine::Transform& transform = box->GetTransform();
        // This is the pose at the moment of letting go; the box saves its own again once it has
        // come to rest.
        saves->PackageSaveData->SavePackPosition(box->JsonID(), transform.Position(), transform.Rotation());
    }
    model.Reset();
    GetGameObject().SetActive(false);
}
