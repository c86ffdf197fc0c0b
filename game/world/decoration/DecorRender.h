#pragma once

#include <string>
#include <typeindex>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "game/data/SaveDataService.h"
#include "game/data/tables/Database.h"
#include "game/framework/services/Service.h"
#include "game/world/decoration/IOnSelectDecorCellView.h"

// The decoration renderers: each dresses its surfaces with the saved choice of one decoration table
// while enabled, and previews a tapped shop entry of its own row type until its section closes.
// A saved id without a row leaves the surfaces as they are.
template <class Table, int StoreDecorSaveData::*Saved>
class DecorRenderBase : public engine::Component, public IOnSelectDecorCellView {
public:
    using Row = typename Table::Row;

    void OnEnable() override {
        Fennick::Soft::Message::Use<std::string>().With(this).Sub(OnSelectEvent);
        OnEnableSelectProduct();
    }
    void OnDisable() override { Fennick::Soft::Message::Use<std::string>().With(this).UnSub(OnSelectEvent); }

    void OnResetDecor(std::type_index type) override {
        if (type == typeid(Row)) {
            OnEnableSelectProduct();
        }
    }
    void OnEnableSelectProduct() {
        const auto* saves = Vantor::Dravo::Runtime::Service::Get<SaveDataService>();
        const Table* table = Database::Get<Table>();
        if (!saves || !saves->StoreDecorSaveData || !table) {
            return;
        }
        if (const Row* row = table->GetRowByID((*saves->StoreDecorSaveData).*Saved)) {
            ApplyRow(*row);
        }
    }

protected:
    virtual void ApplyRow(const Row& row) = 0;
};

// Sprite surfaces: the row's Path is the sprite; a preview shows the entry's icon.
template <class Table, int StoreDecorSaveData::*Saved>
class DecorRender : public DecorRenderBase<Table, Saved> {
public:
    std::vector<engine::Ref<engine::SpriteRenderer>> renderers;

    void OnSelectProduct(const DecorItemInfo* info) override {
        if (info && info->type == typeid(typename Table::Row)) {
            SetSprite(info->icon);
        }
    }

protected:
    void ApplyRow(const typename Table::Row& row) override { SetSprite(row.Path); }

private:
    void SetSprite(const std::string& sprite) {
        for (auto& renderer : renderers) {
            if (renderer) {
                renderer->SetSprite(sprite);
            }
        }
    }
};

// Mesh surfaces showing a region of an atlas: the row's offset goes into "_MainTex_ST", keeping the
// material's tiling; a preview needs an entry with an offset.
template <class Table, int StoreDecorSaveData::*Saved>
class DecorMeshRender : public DecorRenderBase<Table, Saved> {
public:
    static constexpr std::string_view MainTexSt = engine::shader_property::kMainTexST;

    std::vector<engine::Ref<engine::MeshRenderer>> renderers;

    void OnSelectProduct(const DecorItemInfo* info) override {
        const auto* withOffset = dynamic_cast<const DecorItemInfoWithOffSet*>(info);
        if (withOffset && withOffset->type == typeid(typename Table::Row)) {
            SetOffset(withOffset->offSetX, withOffset->offSetY);
        }
    }

protected:
    void ApplyRow(const typename Table::Row& row) override { SetOffset(row.OffsetX, row.OffsetY); }

private:
    void SetOffset(float x, float y) {
        for (auto& renderer : renderers) {
            if (!renderer) {
                continue;
            }
            engine::MaterialPropertyBlock block;
            renderer->GetPropertyBlock(block);
            const auto material = renderer->SharedMaterial();
            const glm::vec2 tiling = material ? material->MainTextureScale() : glm::vec2(1.f);
            block.SetVector(MainTexSt, {tiling.x, tiling.y, x, y});
            renderer->SetPropertyBlock(block);
        }
    }
};
