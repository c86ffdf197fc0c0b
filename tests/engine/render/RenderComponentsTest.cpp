#include <algorithm>
#include <memory>

#include "engine/camera/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/NullRenderer.h"
#include "engine/render/RenderWorld.h"
#include "engine/render/Screenshot.h"
#include "engine/render/SpriteRenderer.h"
#include "support/TestWorld.h"

namespace {

using engine::GameObject;
using engine::Material;
using engine::MeshRenderer;
using engine::RenderWorld;
namespace property = engine::shader_property;

class RenderComponentsTest : public testing_support::TestWorld {
protected:
    static MeshRenderer* MakeRenderer(const char* name) {
        auto* renderer = GameObject::Create(name)->AddComponent<MeshRenderer>();
        renderer->SetMesh(engine::PrimitiveType::Cube);
        return renderer;
    }
    static bool Registered(const MeshRenderer* renderer) {
        const auto list = RenderWorld::Current().MeshRenderers();
        return std::find(list.begin(), list.end(), renderer) != list.end();
    }
};

TEST_F(RenderComponentsTest, RenderersAreListedExactlyWhileEnabled) {
    MeshRenderer* a = MakeRenderer("A");
    MeshRenderer* b = MakeRenderer("B");
    MeshRenderer* c = MakeRenderer("C");
    ASSERT_EQ(RenderWorld::Current().MeshRenderers().size(), 3u);

    // Removal from the middle moves the last one into its place; both must stay findable.
    b->SetEnabled(false);
    EXPECT_FALSE(Registered(b));
    EXPECT_TRUE(Registered(a));
    EXPECT_TRUE(Registered(c));
    c->GetGameObject().SetActive(false);
    EXPECT_FALSE(Registered(c));
    a->SetEnabled(false);
    EXPECT_TRUE(RenderWorld::Current().MeshRenderers().empty());

    b->SetEnabled(true);
    c->GetGameObject().SetActive(true);
    EXPECT_TRUE(Registered(b));
    EXPECT_TRUE(Registered(c));
    engine::Object::Destroy(&b->GetGameObject());
    Step();
    EXPECT_EQ(RenderWorld::Current().MeshRenderers().size(), 1u);
    EXPECT_TRUE(Registered(c));

    auto* sprite = GameObject::Create("Sprite")->AddComponent<engine::SpriteRenderer>();
    auto* light = GameObject::Create("Sun")->AddComponent<engine::Light>();
    EXPECT_EQ(RenderWorld::Current().SpriteRenderers().size(), 1u);
    EXPECT_EQ(RenderWorld::Current().Lights().size(), 1u);
    sprite->SetEnabled(false);
    light->SetEnabled(false);
    EXPECT_TRUE(RenderWorld::Current().SpriteRenderers().empty());
    EXPECT_TRUE(RenderWorld::Current().Lights().empty());
}

TEST_F(RenderComponentsTest, MaterialListAppendRemoveAndReassign) {
    MeshRenderer* renderer = MakeRenderer("Shelf");
    auto body = Material::Create("Body");
    auto outlineA = Material::Create("OutlineA", engine::ShaderKind::Outline);
    auto outlineB = Material::Create("OutlineB", engine::ShaderKind::Outline);
    EXPECT_EQ(renderer->SharedMaterial(), nullptr);

    renderer->SetSharedMaterial(body);
    renderer->AddMaterial(outlineA);
    renderer->AddMaterial(outlineB);
    renderer->AddMaterial(nullptr);
    ASSERT_EQ(renderer->SharedMaterials().size(), 3u);

    EXPECT_TRUE(renderer->RemoveMaterial(outlineA));
    EXPECT_FALSE(renderer->RemoveMaterial(outlineA));
    EXPECT_EQ(renderer->SharedMaterials(), (std::vector<std::shared_ptr<Material>>{body, outlineB}));

    renderer->SetSharedMaterials({outlineA, nullptr, body});
    EXPECT_EQ(renderer->SharedMaterials(), (std::vector<std::shared_ptr<Material>>{outlineA, body}));
    renderer->SetSharedMaterial(body);
    EXPECT_EQ(renderer->SharedMaterials(), (std::vector<std::shared_ptr<Material>>{body, body}));
}

TEST_F(RenderComponentsTest, OwnMaterialCopyLeavesTheSharedOneAlone) {
    auto shared = Material::Create("Wood");
    shared->SetColor({0.5f, 0.3f, 0.1f, 1.f});
    shared->SetMainTextureScale({2.f, 3.f});
    MeshRenderer* first = MakeRenderer("First");
    MeshRenderer* second = MakeRenderer("Second");
    first->SetSharedMaterial(shared);
    second->SetSharedMaterial(shared);

    const std::shared_ptr<Material> own = first->GetMaterial();
    ASSERT_NE(own, shared);
    EXPECT_EQ(first->GetMaterial(), own) << "the copy is made once";
    EXPECT_EQ(own->Name(), "Wood (Instance)");
    EXPECT_EQ(own->MainTextureScale(), glm::vec2(2.f, 3.f));
    own->SetColor({1.f, 0.f, 0.f, 1.f});
    EXPECT_EQ(shared->Color(), glm::vec4(0.5f, 0.3f, 0.1f, 1.f));
    EXPECT_EQ(second->SharedMaterial(), shared);

    // Assigning another shared material and asking again copies that one.
    auto metal = Material::Create("Metal");
    first->SetSharedMaterial(metal);
    EXPECT_EQ(first->GetMaterial()->Name(), "Metal (Instance)");
}

TEST_F(RenderComponentsTest, PropertyBlockOverridesOnlyItsRenderer) {
    auto material = Material::Create("Crate");
    material->SetMainTexture("box");
    material->SetFloat(property::kOutlineWidth, 0.f);
    MeshRenderer* hovered = MakeRenderer("Hovered");
    MeshRenderer* other = MakeRenderer("Other");
    hovered->SetSharedMaterial(material);
    other->SetSharedMaterial(material);

    engine::MaterialPropertyBlock block;
    hovered->GetPropertyBlock(block);
    block.SetFloat(property::kOutlineWidth, 0.4f);
    block.SetTexture(property::kMainTex, "label:AB");
    block.SetVector(property::kMainTexST, {0.5f, 1.f, 0.25f, 0.f});
    hovered->SetPropertyBlock(block);

    EXPECT_FLOAT_EQ(hovered->EffectiveFloat(*material, property::kOutlineWidth), 0.4f);
    EXPECT_EQ(hovered->EffectiveTexture(*material, property::kMainTex), "label:AB");
    EXPECT_EQ(hovered->EffectiveVector(*material, property::kMainTexST, glm::vec4(1.f)),
              glm::vec4(0.5f, 1.f, 0.25f, 0.f));
    EXPECT_FLOAT_EQ(other->EffectiveFloat(*material, property::kOutlineWidth), 0.f);
    EXPECT_EQ(other->EffectiveTexture(*material, property::kMainTex), "box");
    EXPECT_EQ(material->GetFloat(property::kOutlineWidth, -1.f), 0.f);
    // Unset everywhere: the fallback.
    EXPECT_EQ(other->EffectiveVector(*material, property::kTint, glm::vec4(1.f)), glm::vec4(1.f));

    hovered->ClearPropertyBlock();
    EXPECT_FALSE(hovered->HasPropertyBlock());
    EXPECT_FLOAT_EQ(hovered->EffectiveFloat(*material, property::kOutlineWidth), 0.f);
}

TEST_F(RenderComponentsTest, NullRendererCountsAttachedFramesAndCapturesNothing) {
    engine::NullRenderer renderer;
    renderer.Attach(GetEngine().Loop(), GetEngine().Rendering());
    Step(3);
    EXPECT_EQ(renderer.FrameCount(), 3u);
    renderer.Detach();
    Step();
    EXPECT_EQ(renderer.FrameCount(), 3u);
    EXPECT_TRUE(renderer.IsHeadless());
    EXPECT_TRUE(engine::Screenshot::Capture(renderer).Empty());
    EXPECT_THROW(engine::Screenshot::SavePng(engine::RgbaImage(), "unused.png"), std::runtime_error);
}

}  // namespace
