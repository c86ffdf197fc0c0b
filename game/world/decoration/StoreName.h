#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/MeshRenderer.h"
#include "game/world/decoration/IOnChangeStoreName.h"

// The store's name on its sign: the saved name while enabled, a new one as it is published.
class StoreName : public engine::Component, public IOnChangeStoreName {
public:
    // The label the name is drawn on, in the sign's colours.
    engine::Ref<engine::MeshRenderer> text;
    std::string textColor = "F2EDE0";

    void OnEnable() override;
    void OnDisable() override;
    void OnChanged(const std::string& newName) override;
    // What the label shows now.
    const std::string& Shown() const { return shown_; }

private:
    std::string shown_;
};
