/*
 * Textures a product and moves it into a shelf slot. The two static helpers hold the shared work,
 * so other goods kinds can use them with their own renderers, blocks and jump settings. Move
 * records the item in the slot while the tween is still running, so the slot's record does not
 * wait for the landing.
 */
#include "game/world/goods/Goods.h"

#include <glm/gtc/quaternion.hpp>

#include "engine/runtime/Engine.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TweenManager.h"
#include "game/data/GameConst.h"
#include "game/utility/UXUtility.h"
#include "game/world/shelf/PartitionSlot.h"

void Goods::Texture(engine::MeshRenderer* renderer, engine::MaterialPropertyBlock& block,
                    const std::string& textureKey) {
    if (!renderer) {
        return;
    }
    // Reads the current block first: writing back a block that held just the texture would drop
    // the renderer's other values.
    renderer->GetPropertyBlock(block);
    block.SetTexture(GameConst::SHADER_MAINTEX, textureKey);
    renderer->SetPropertyBlock(block);
}

void Goods::JumpInto(engine::Transform& item, PartitionSlot& slot, float moveTime, float jumpPower,
                     int jumpNum, const engine::Component* target) {
    item.SetParent(&slot.SlotPlacement(), true);
    engine::TweenManager& tweens = engine::Engine::Current().Tweens();
    tweens.CreateSequence()
        .Append(tweens.LocalJump(item, glm::vec3(0.f), jumpPower, jumpNum, moveTime)
                    .SetEase(engine::Ease::OutQuad))
        .Join(tweens.Scale(item, 1.f, moveTime * 0.8f).SetEase(engine::Ease::OutQuad))
        .Join(tweens.LocalRotate(item, glm::quat(1.f, 0.f, 0.f, 0.f), moveTime * 0.8f)
                  .SetEase(engine::Ease::OutQuad))
        .SetTarget(target);
}

void Goods::SetItemData(const ItemData& row) {
    itemData = row;
    Texture(bodyRenderer.Get(), bodyBlock, row.BodyTexture);
    if (faceRenderer) {
        Texture(faceRenderer.Get(), faceBlock, row.FaceTexture);
    }
}

void Goods::Move(PartitionSlot& slot) {
    JumpInto(GetTransform(), slot, moveTime, jumpPower, jumpNum, this);
    slot.SetHoldingGood(*this);
    // The sound starts 0.1 s after the move begins, not at the landing.
    engine::Engine::Current()
        .Tweens()
        .DelayedCall(
            0.1f, [] { UXUtility::PlaySfx("placing_on_shelf"); }, true)
        .SetTarget(this);
}

void Goods::RenderOutline(bool active) {
    if (OutlineMono) {
        OutlineMono->RenderOutline(active);
    }
}
