#pragma once

#include <functional>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/assets/Prefab.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/RectTransform.h"
#include "game/framework/statics/StaticSlot.h"
#include "game/utility/fly/FlyItemType.h"
#include "game/utility/fly/IFlyItem.h"

// Shows an amount of gold or gems as a burst of small icons from the pool "UIEffectPool" that fly
// from a start position to a target, which gives a short punch as each one arrives. Callbacks hear
// the index of each arriving icon; the end callback comes with the icon of the last index.
class FlyManager : public engine::Component {
public:
    struct ItemSpriteInfo {
        FlyItemType Type = FlyItemType::Gold;
        std::string Sprite;
    };
    using Callback = std::function<void(int)>;

    // The manager of the scene, or none; the latest created wins and only its own destruction
    // clears it.
    static FlyManager* Instance() { return instance_.Get().Get(); }

    // Set in the scene.
    engine::Prefab flyItemTemplate;
    engine::Prefab flyConstructionTemplate;
    std::vector<ItemSpriteInfo> spriteInfo;
    // How many reward units one icon stands for, and the most icons in one burst.
    int itemSpawnEvery = 1;
    int itemMaxSpawned = 10;
    engine::Ref<engine::RectTransform> fakeDefaultFlyTarget;
    // Moved to a given world position to serve as a target.
    engine::Ref<engine::RectTransform> fakeSpecialTarget;

    engine::RectTransform* FakeDefaultFlyTarget() const { return fakeDefaultFlyTarget.Get(); }

    void Awake() override;
    void OnDestroy() override;

    // Bursts of FlyItem icons, under this manager's rectangle unless a parent is given, with the
    // manager's spawnEvery and maxSpawned unless given.
    void PlayAnimate(FlyItemType type, int spawnAmount, const glm::vec3& startPos, engine::Transform* endPos,
                     Callback callbackOnEach = {}, Callback callbackOnEnd = {});
    void PlayAnimate(FlyItemType type, int spawnAmount, const glm::vec3& startPos, engine::Transform* endPos,
                     int spawnEvery, int maxSpawned, Callback callbackOnEach = {},
                     Callback callbackOnEnd = {});
    void PlayAnimate(FlyItemType type, int spawnAmount, const glm::vec3& startPos, engine::Transform* endPos,
                     engine::Transform* spawnParent, Callback callbackOnEach = {},
                     Callback callbackOnEnd = {});
    // The full form: nothing at all when no sprite entry has the type; no icon and no callback for
    // a burst of none (an amount of 0, or spawnEvery of 0 or less).
    void PLayAnimate(FlyItemType type, int spawnAmount, const glm::vec3& startPos, engine::Transform* endPos,
                     engine::Transform* spawnParent, int spawnEvery, int maxSpawned,
                     Callback callbackEveryTime = {}, Callback callbackOnEnd = {});

    // Bursts of FlyConstructionItem icons with one callback for every arrival; a world position
    // as the end moves fakeSpecialTarget there and flies to it.
    void PLayConstructionAnimate(FlyItemType type, int spawnAmount, const glm::vec3& startPos,
                                 const glm::vec3& endPos, int spawnEvery, int maxSpawned,
                                 Callback callback = {});
    void PLayConstructionAnimate(FlyItemType type, int spawnAmount, const glm::vec3& startPos,
                                 engine::Transform* endPos, int spawnEvery, int maxSpawned,
                                 Callback callback = {});
    void PLayConstructionAnimate(FlyItemType type, int spawnAmount, const glm::vec3& startPos,
                                 engine::Transform* endPos, engine::Transform* spawnParent, int spawnEvery,
                                 int maxSpawned, Callback callback = {});

    // The icons of a burst: the amount over spawnEvery, rounded up, within 0 .. maxSpawned; none
    // when spawnEvery is 0 or less.
    static int IconCount(int spawnAmount, int spawnEvery, int maxSpawned);

private:
    const ItemSpriteInfo* FindSprite(FlyItemType type) const;
    engine::Transform* DefaultParent() const;
    // Spawned, switched on, upright and at full size; none when it could not be made.
    IFlyItem* SpawnIcon(const engine::Prefab& iconTemplate, engine::Transform* parent) const;

    engine::Ref<engine::RectTransform> cachedSelfRect;

    static constinit inline framework::StaticSlot<engine::Ref<FlyManager>> instance_;
};
