#include "game/utility/fly/FlyManager.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/runtime/Engine.h"
#include "game/utility/fly/FlyItemBase.h"

void FlyManager::Awake() {
    instance_ = engine::Ref<FlyManager>(this);
    cachedSelfRect = GetComponent<engine::RectTransform>();
}

void FlyManager::OnDestroy() {
    if (instance_.Get().Get() == this) {
        instance_ = engine::Ref<FlyManager>();
    }
}

int FlyManager::IconCount(int spawnAmount, int spawnEvery, int maxSpawned) {
    if (spawnEvery <= 0 || maxSpawned <= 0) {
        return 0;
    }
    const float icons = std::ceil(static_cast<float>(spawnAmount) / static_cast<float>(spawnEvery));
    return static_cast<int>(std::clamp(icons, 0.f, static_cast<float>(maxSpawned)));
}

const FlyManager::ItemSpriteInfo* FlyManager::FindSprite(FlyItemType type) const {
    const auto found = std::find_if(spriteInfo.begin(), spriteInfo.end(),
                                    [type](const ItemSpriteInfo& info) { return info.Type == type; });
    return found == spriteInfo.end() ? nullptr : &*found;
}

engine::Transform* FlyManager::DefaultParent() const {
    engine::RectTransform* rect = cachedSelfRect.Get();
    return rect ? &rect->GetTransform() : nullptr;
}

IFlyItem* FlyManager::SpawnIcon(const engine::Prefab& iconTemplate, engine::Transform* parent) const {
    engine::ObjectPool* pool = engine::Engine::Current().Pools().GetPool(FlyItemBase::kPoolName);
    engine::GameObject* spawned = pool ? pool->Spawn(iconTemplate, parent) : nullptr;
    if (!spawned) {
        return nullptr;
    }
    auto* item = spawned->GetComponent<IFlyItem>();
    if (!item) {
        engine::Log::Error("Flying icon '" + spawned->Name() + "' has no IFlyItem");
        pool->Despawn(spawned);
        return nullptr;
    }
    spawned->SetActive(true);
    spawned->GetTransform().SetLocalRotation(glm::quat(1.f, 0.f, 0.f, 0.f));
    spawned->GetTransform().SetLocalScale(glm::vec3(1.f));
    return item;
}

void FlyManager::PlayAnimate(FlyItemType type, int spawnAmount, const glm::vec3& startPos,
                             engine::Transform* endPos, Callback callbackOnEach, Callback callbackOnEnd) {
    PLayAnimate(type, spawnAmount, startPos, endPos, DefaultParent(), itemSpawnEvery, itemMaxSpawned,
                std::move(callbackOnEach), std::move(callbackOnEnd));
}

void FlyManager::PlayAnimate(FlyItemType type, int spawnAmount, const glm::vec3& startPos,
                             engine::Transform* endPos, int spawnEvery, int maxSpawned,
                             Callback callbackOnEach, Callback callbackOnEnd) {
    PLayAnimate(type, spawnAmount, startPos, endPos, DefaultParent(), spawnEvery, maxSpawned,
                std::move(callbackOnEach), std::move(callbackOnEnd));
}

void FlyManager::PlayAnimate(FlyItemType type, int spawnAmount, const glm::vec3& startPos,
                             engine::Transform* endPos, engine::Transform* spawnParent,
                             Callback callbackOnEach, Callback callbackOnEnd) {
    PLayAnimate(type, spawnAmount, startPos, endPos, spawnParent, itemSpawnEvery, itemMaxSpawned,
                std::move(callbackOnEach), std::move(callbackOnEnd));
}

void FlyManager::PLayAnimate(FlyItemType type, int spawnAmount, const glm::vec3& startPos,
                             engine::Transform* endPos, engine::Transform* spawnParent, int spawnEvery,
                             int maxSpawned, Callback callbackEveryTime, Callback callbackOnEnd) {
    const ItemSpriteInfo* info = FindSprite(type);
    if (!info) {
        return;
    }
    const int icons = IconCount(spawnAmount, spawnEvery, maxSpawned);
    const Callback last = [callbackEveryTime, callbackOnEnd](int index) {
        if (callbackEveryTime) {
            callbackEveryTime(index);
        }
        if (callbackOnEnd) {
            callbackOnEnd(index);
        }
    };
    for (int i = 0; i < icons; ++i) {
        if (IFlyItem* item = SpawnIcon(flyItemTemplate, spawnParent)) {
            item->Init(info->Sprite, i, startPos, endPos);
            item->StartTween(i == icons - 1 ? last : callbackEveryTime);
        }
    }
}

void FlyManager::PLayConstructionAnimate(FlyItemType type, int spawnAmount, const glm::vec3& startPos,
                                         const glm::vec3& endPos, int spawnEvery, int maxSpawned,
                                         Callback callback) {
    engine::RectTransform* target = fakeSpecialTarget.Get();
    if (!target) {
        engine::Log::Error("FlyManager has no stand-in target to fly to a position");
        return;
    }
    target->GetTransform().SetPosition(endPos);
    PLayConstructionAnimate(type, spawnAmount, startPos, &target->GetTransform(), DefaultParent(), spawnEvery,
                            maxSpawned, std::move(callback));
}

void FlyManager::PLayConstructionAnimate(FlyItemType type, int spawnAmount, const glm::vec3& startPos,
                                         engine::Transform* endPos, int spawnEvery, int maxSpawned,
                                         Callback callback) {
    PLayConstructionAnimate(type, spawnAmount, startPos, endPos, DefaultParent(), spawnEvery, maxSpawned,
                            std::move(callback));
}

void FlyManager::PLayConstructionAnimate(FlyItemType type, int spawnAmount, const glm::vec3& startPos,
                                         engine::Transform* endPos, engine::Transform* spawnParent,
                                         int spawnEvery, int maxSpawned, Callback callback) {
    const ItemSpriteInfo* info = FindSprite(type);
    if (!info) {
        return;
    }
    const int icons = IconCount(spawnAmount, spawnEvery, maxSpawned);
    for (int i = 0; i < icons; ++i) {
        if (IFlyItem* item = SpawnIcon(flyConstructionTemplate, spawnParent)) {
            item->Init(info->Sprite, i, startPos, endPos);
            item->StartTween(callback);
        }
    }
}
