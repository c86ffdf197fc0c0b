#pragma once

// The width-only outline of one mesh renderer, held by another component: it writes the
// renderer's property block, so no material is copied.

#include "engine/core/Ref.h"
#include "engine/render/MaterialPropertyBlock.h"
#include "engine/render/MeshRenderer.h"
#include "game/world/outline/IOutlineRenderer.h"

class MeshOutline final : public IOutlineRenderer {
public:
    explicit MeshOutline(engine::MeshRenderer* target = nullptr) : renderer(target) {}

    engine::MeshRenderer* Renderer() const { return renderer.Get(); }
    void SetRenderer(engine::MeshRenderer* target) { renderer = target; }

    // "_OutlineWidth" becomes GameConst::OUTLINE_WIDTH when active, else 0.
    void RenderOutline(bool active) override;
    bool IgnoreRaycast() const override { return ignoreRaycast; }
    void SetIgnoreRaycast(bool ignore) override { ignoreRaycast = ignore; }

private:
    engine::Ref<engine::MeshRenderer> renderer;
    engine::MaterialPropertyBlock propertyBlock;
    bool ignoreRaycast = false;
};
