/*
 * Adds the popup manager to the scene only after its templates are registered, so it can find them
 * from the start.
 */
#include "game/content/PopupsPrefab.h"

#include "engine/core/GameObject.h"
#include "game/content/GamePopups.h"
#include "game/framework/uimanager/PopupManager.h"

Vantor::UIManager::Runtime::PopupManager* BuildPopups(engine::Transform* parent) {
    RegisterGamePopups();
    auto* root = engine::GameObject::Create(PopupsNames::Root, parent);
    return root->AddComponent<Vantor::UIManager::Runtime::PopupManager>();
}
