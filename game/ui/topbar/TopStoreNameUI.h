#pragma once

// The store's name in the top bar: the saved name while enabled, and each name published under
// "ChangeStoreName". Names are typed by the player, so they are shown exactly as typed: markup in
// them is never read.

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/world/decoration/IOnChangeStoreName.h"

namespace engine {
class Text;
}

class TopStoreNameUI : public engine::Component, public IOnChangeStoreName {
public:
    engine::Ref<engine::Text> nameText;

    void OnEnable() override;
    void OnDisable() override;
    void OnChanged(const std::string& newName) override;
};
