#pragma once

// An outline stacked onto several renderers: while on, each renderer draws one more material, an
// outline material from the scene's pool.

#include <deque>
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "game/world/outline/IOutlineRenderer.h"

class AdditionalOutlineMono : public engine::Component, public IOutlineRenderer {
public:
    std::vector<engine::Ref<engine::MeshRenderer>> Renderers;
    float OutlineWidth = 0.5f;

    // Turning off an outline that is not on changes nothing.
    void RenderOutline(bool active) override;
    bool IgnoreRaycast() const override { return ignoreRaycast; }
    void SetIgnoreRaycast(bool ignore) override { ignoreRaycast = ignore; }
    bool IsOutlined() const { return !cachedOutlineMaterial.empty(); }

private:
    std::deque<std::shared_ptr<engine::Material>> cachedOutlineMaterial;
    bool ignoreRaycast = false;
};
