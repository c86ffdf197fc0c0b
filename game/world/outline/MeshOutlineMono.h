#pragma once

// A component outlining one mesh renderer by its property block, at its own width.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/MaterialPropertyBlock.h"
#include "engine/render/MeshRenderer.h"
#include "game/world/outline/IOutlineRenderer.h"

class MeshOutlineMono final : public engine::Component, public IOutlineRenderer {
public:
    engine::Ref<engine::MeshRenderer> OutlineRenderer;
    float outlineWidth = 0.5f;

    // "_OutlineWidth" becomes outlineWidth when active, else 0.
    void RenderOutline(bool active) override;
    bool IgnoreRaycast() const override { return ignoreRaycast; }
    void SetIgnoreRaycast(bool ignore) override { ignoreRaycast = ignore; }

private:
    engine::MaterialPropertyBlock propertyBlock;
    bool ignoreRaycast = false;
};
