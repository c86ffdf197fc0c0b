#pragma once

// A display-only product, textured from its item row when it starts.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/MaterialPropertyBlock.h"
#include "engine/render/MeshRenderer.h"

class FakeGoods : public engine::Component {
public:
    int itemID = 0;
    engine::Ref<engine::MeshRenderer> bodyRenderer;
    engine::Ref<engine::MeshRenderer> faceRenderer;

    // An item the table lacks leaves the model as it is, with an error line.
    void Start() override;

private:
    engine::MaterialPropertyBlock bodyBlock;
    engine::MaterialPropertyBlock faceBlock;
};
