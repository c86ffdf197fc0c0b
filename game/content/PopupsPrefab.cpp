#include "game/content/PopupsPrefab.h"

#include "engine/core/GameObject.h"
#include "game/content/GamePopups.h"
#include "game/framework/uimanager/PopupManager.h"
#include "game/ui/levelup/LevelUpOpener.h"

Vantor::UIManager::Runtime::PopupManager* BuildPopups(engine::Transform* parent) {
    RegisterGamePopups();
    auto* root = engine::GameObject::Create(PopupsNames::Root, parent);
    root->AddComponent<LevelUpOpener>();
    return root->AddComponent<Vantor::UIManager::Runtime::PopupManager>();
}
