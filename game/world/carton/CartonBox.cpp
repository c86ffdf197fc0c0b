#include "game/world/carton/CartonBox.h"

#include <algorithm>
#include <cstddef>

#include <glm/gtc/quaternion.hpp>

#include "engine/core/LayerMask.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/runtime/Engine.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TweenManager.h"
#include "game/data/GameConst.h"
#include "game/data/SaveDataService.h"
#include "game/data/models/BlindBoxPackModel.h"
#include "game/data/models/NormalPackModel.h"
#include "game/data/tables/Database.h"
#include "game/data/tables/Item.h"
#include "game/data/tables/Pack.h"
#include "game/framework/services/Service.h"
#include "game/utility/PoolUtility.h"
#include "game/utility/UXUtility.h"
#include "game/world/carton/CartonBoxInteract.h"
#include "game/world/goods/BlindBox.h"
#include "game/world/goods/IGoods.h"
#include "game/world/goods/SpawnerUtility.h"
#include "game/world/interact/IEnvironmentDecoration.h"
#include "game/world/player/GameCamera.h"

namespace {

constexpr glm::quat kIdentity(1.f, 0.f, 0.f, 0.f);
// A dropped box counts as resting once it has moved this little for this many frames.
constexpr float kRestSpeed = 0.05f;
constexpr float kRestAngularSpeed = 0.2f;
constexpr int kRestFrames = 10;

SaveDataService* Saves() {
    return Vantor::Dravo::Runtime::Service::Get<SaveDataService>();
}

engine::TweenManager& Tweens() {
    return engine::Engine::Current().Tweens();
}

void SetLocalHeight(engine::Transform& transform, float height) {
    glm::vec3 position = transform.LocalPosition();
    position.y = height;
    transform.SetLocalPosition(position);
}

}  // namespace

std::type_index CartonBox::InteractableType() const {
    return typeid(CartonBoxInteract);
}

void CartonBox::Awake() {
    if (!PickUpTransform) {
        PickUpTransform = engine::Ref<engine::Transform>::Of(&GetGameObject(), &GetTransform());
    }
}

void CartonBox::ResetForUse() {
    // A pooled box comes back as it left: carried, trashed or thrown. It starts closed and resting.
    Tweens().Kill(this);
    GetTransform().SetLocalScale(glm::vec3(1.f));
    if (Rigidbody) {
        Rigidbody->SetIsKinematic(false);
    }
    if (Collider) {
        Collider->SetEnabled(true);
    }
    SetColliderLayer(InteractableLayer);
    throwLayerLeft = 0.f;
    watchRest = false;
    opened = false;
    if (animator) {
        animator->Play(defaultState);
    }
    for (const engine::Ref<PartitionSlot>& slot : allGoodsSlot) {
        if (!slot) {
            continue;
        }
        SetLocalHeight(slot->GetTransform(), ClosedSlotHeight);
        if (IGoods* left = slot->HoldingGood()) {
            PoolUtility::DeSpawnObject(&left->GetTransform());
            slot->Release();
        }
    }
    cachedProductIDs.clear();
}

void CartonBox::SpawnGood(const engine::Prefab& goodsTemplate, const ItemData& item) {
    ResetForUse();
    for (const engine::Ref<PartitionSlot>& slot : allGoodsSlot) {
        if (!slot) {
            continue;
        }
        engine::Transform* spawned = PoolUtility::SpawnObject(goodsTemplate, &slot->SlotPlacement());
        IGoods* goods = spawned ? spawned->GetGameObject().GetComponent<IGoods>() : nullptr;
        if (!goods) {
            engine::Log::Error("No goods model for item " + std::to_string(item.ID) + " in a carton");
            continue;
        }
        spawned->SetLocalPosition(glm::vec3(0.f));
        spawned->SetLocalRotation(kIdentity);
        goods->SetItemData(item);
        slot->SetHoldingGood(*goods);
    }
}

void CartonBox::Load(const IModel& model) {
    const auto* normal = dynamic_cast<const NormalPackModel*>(&model);
    const auto* blind = dynamic_cast<const BlindBoxPackModel*>(&model);
    ResetForUse();
    if (!normal && !blind) {
        return;
    }
    const ItemPackModel& pack = normal ? static_cast<const ItemPackModel&>(*normal) : *blind;
    int blindBoxID = -1;
    if (blind) {
        const Pack* packs = Database::Get<Pack>();
        const PackData* row = packs ? packs->GetRowByID(pack.ID) : nullptr;
        blindBoxID = row ? row->ItemID : -1;
    }
    const Item* items = Database::Get<Item>();
    const std::size_t filled = blind ? static_cast<std::size_t>(GameConst::GoodsInPack) : pack.ItemIds.size();
    for (std::size_t i = 0; i < filled && i < allGoodsSlot.size(); ++i) {
        const int id = i < pack.ItemIds.size() ? pack.ItemIds[i] : blindBoxID;
        PartitionSlot* slot = allGoodsSlot[i].Get();
        if (id < 0 || !slot) {
            continue;  // a slot whose goods went to a shelf
        }
        engine::Transform* spawned = SpawnerUtility::SpawnGoods(id, &slot->SlotPlacement());
        IGoods* goods = spawned ? spawned->GetGameObject().GetComponent<IGoods>() : nullptr;
        const ItemData* row = items ? items->GetRowByID(id) : nullptr;
        if (!goods || !row) {
            continue;
        }
        goods->SetItemData(*row);
        slot->SetHoldingGood(*goods);
    }
}

void CartonBox::OnInteract() {
    watchRest = false;
    if (Rigidbody) {
        Rigidbody->SetIsKinematic(true);
    }
    if (Collider) {
        Collider->SetEnabled(false);
    }
}

void CartonBox::OnOpen() {
    if (opened) {
        return;
    }
    opened = true;
    if (animator) {
        animator->SetTrigger(OpenTrigger);
    }
    UXUtility::PlaySfx(OpenSound);
    engine::TweenManager& tweens = Tweens();
    tweens.Complete(this);
    tweens.Scale(GetTransform(), 0.6f, 0.3f).SetTarget(this);
    const int count = static_cast<int>(allGoodsSlot.size());
    for (int i = 0; i < count; ++i) {
        PartitionSlot* slot = allGoodsSlot[static_cast<std::size_t>(i)].Get();
        if (!slot) {
            continue;
        }
        const float height = i < count / 2 ? OpenFarSlotHeight : OpenNearSlotHeight;
        tweens.LocalMoveY(slot->GetTransform(), height, 0.2f)
            .SetDelay(std::max(0.2f - 0.04f * static_cast<float>(i), 0.04f))
            .SetTarget(this);
    }
}

void CartonBox::OnClose() {
    if (!opened) {
        return;
    }
    opened = false;
    if (animator) {
        animator->SetTrigger(CloseTrigger);
    }
    UXUtility::PlaySfx(CloseSound);
    for (const engine::Ref<PartitionSlot>& slot : allGoodsSlot) {
        if (slot) {
            Tweens().LocalMoveY(slot->GetTransform(), ClosedSlotHeight, 0.1f).SetTarget(this);
        }
    }
}

void CartonBox::Loosen() {
    StartThrowLayer();
    engine::TweenManager& tweens = Tweens();
    tweens.Kill(this);
    tweens.Scale(GetTransform(), 1.f, 0.2f).SetTarget(this);
    if (Rigidbody) {
        Rigidbody->SetIsKinematic(false);
    }
    if (Collider) {
        Collider->SetEnabled(true);
    }
}

void CartonBox::OnDrop() {
    Loosen();
    OnClose();
}

void CartonBox::OnThrow() {
    Loosen();
    const GameCamera* gameCamera = GameCamera::Instance();
    const engine::Camera* cam = gameCamera ? gameCamera->Cam() : nullptr;
    glm::vec3 heading = cam ? cam->GetTransform().Forward() : GetTransform().Forward();
    heading.y = 0.f;
    heading = glm::length(heading) > 1e-4f ? glm::normalize(heading) : glm::vec3(0.f, 0.f, 1.f);
    if (Rigidbody) {
        Rigidbody->AddForce(glm::normalize(heading + glm::vec3(0.f, 1.f, 0.f)) * ThrowImpulse,
                            engine::ForceMode::Impulse);
    }
    OnClose();
}

void CartonBox::OnTrash(IEnvironmentDecoration& trashBin) {
    if (Collider) {
        Collider->SetEnabled(false);
    }
    engine::Transform& box = GetTransform();
    box.SetParent(&trashBin.TargetTransform(), true);
    const auto bin =
        engine::Ref<IEnvironmentDecoration>::Of(dynamic_cast<engine::Object*>(&trashBin), &trashBin);
    const engine::Ref<CartonBox> self(this);
    engine::TweenManager& tweens = Tweens();
    tweens.CreateSequence()
        .Append(tweens.LocalJump(box, glm::vec3(0.f), 0.3f, 1, 0.5f).SetEase(engine::Ease::OutQuad))
        .Join(tweens.Scale(box, 0.5f, 0.2f))
        .AppendCallback([bin] {
            if (bin) {
                bin->OnEnvironmentDecorationTrigger();
            }
        })
        .OnComplete([self] {
            if (self) {
                PoolUtility::DeSpawnObject(&self->GetTransform());
            }
        })
        .SetTarget(this);
}

bool CartonBox::GetAvailableGood(IGoods*& goods, int& indexOfSlot) const {
    for (std::size_t i = 0; i < allGoodsSlot.size(); ++i) {
        if (const PartitionSlot* slot = allGoodsSlot[i].Get(); slot && !slot->IsSlotEmpty()) {
            goods = slot->HoldingGood();
            indexOfSlot = static_cast<int>(i);
            return true;
        }
    }
    goods = nullptr;
    indexOfSlot = -1;
    return false;
}

void CartonBox::ReleaseSlot(int indexOfSlot) {
    if (indexOfSlot < 0 || indexOfSlot >= static_cast<int>(allGoodsSlot.size())) {
        return;
    }
    PartitionSlot* slot = allGoodsSlot[static_cast<std::size_t>(indexOfSlot)].Get();
    if (!slot) {
        return;
    }
    if (const IGoods* goods = slot->HoldingGood(); goods && goods->GetItemData()) {
        cachedProductIDs.push_back(goods->GetItemData()->ID);
    }
    slot->Release();
}

bool CartonBox::IsEmptyAll() const {
    return std::all_of(allGoodsSlot.begin(), allGoodsSlot.end(),
                       [](const engine::Ref<PartitionSlot>& slot) { return !slot || slot->IsSlotEmpty(); });
}

bool CartonBox::TryGetAllBlindBoxes(std::vector<IBlindBox*>& boxes) {
    boxes.clear();
    for (const engine::Ref<PartitionSlot>& slot : allGoodsSlot) {
        auto* box = slot ? dynamic_cast<BlindBox*>(slot->HoldingGood()) : nullptr;
        const ItemData* own = box ? box->OwnItemData() : nullptr;
        if (own && own->Type != ItemType::Item && !box->Revealed()) {
            boxes.push_back(box);
        }
    }
    return !boxes.empty();
}

bool CartonBox::IsOnHand() const {
    const engine::Transform* parent = Component::GetTransform().Parent();
    return parent && parent->GetGameObject().Name() == HoldingPointName;
}

void CartonBox::StartThrowLayer() {
    SetColliderLayer(ThrowLayer);
    throwLayerLeft = ThrowLayerSeconds;
    watchRest = true;
    stillFrames = 0;
}

void CartonBox::SetColliderLayer(const char* layerName) {
    const int layer = engine::LayerMask::NameToLayer(layerName);
    if (Collider && layer >= 0) {
        Collider->GetGameObject().SetLayer(layer);
    }
}

void CartonBox::SaveRestingPose() {
    SaveDataService* saves = Saves();
    if (jsonID >= 0 && saves && saves->PackageSaveData) {
        const engine::Transform& transform = GetTransform();
        saves->PackageSaveData->SavePackPosition(jsonID, transform.Position(), transform.Rotation());
    }
}

void CartonBox::Update() {
    const float delta = engine::Time::DeltaTime();
    if (throwLayerLeft > 0.f) {
        throwLayerLeft -= delta;
        if (throwLayerLeft <= 0.f) {
            SetColliderLayer(InteractableLayer);
        }
    }
    if (!watchRest || !Rigidbody || Rigidbody->IsKinematic()) {
        return;
    }
    const bool still = glm::length(Rigidbody->Velocity()) < kRestSpeed &&
                       glm::length(Rigidbody->AngularVelocity()) < kRestAngularSpeed;
    stillFrames = still ? stillFrames + 1 : 0;
    if (stillFrames >= kRestFrames) {
        watchRest = false;
        SaveRestingPose();
    }
}
