/*
 * Draws small scenes into an offscreen window and checks the pixels and the renderer's counters.
 * The fixture builds a window, a renderer, a main camera and a sun; a test adds objects, and Frame
 * steps the world and reads back the picture. Pixels are looked up where the camera projects a
 * world point, or whole frames are compared with each other. Screen y counts up from the bottom
 * while image rows count down from the top, so lookups flip y. Where no GL window can be made, the
 * tests are skipped.
 */
#include <stdlib.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include <SDL2/SDL.h>
#include <epoxy/gl.h>
#include <stb_image.h>

#include "engine/camera/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/math/MathUtil.h"
#include "engine/render/GlRenderer.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderOverlay.h"
#include "engine/render/RenderWorld.h"
#include "engine/render/Screenshot.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Window.h"
#include "support/GlDriverModules.h"
#include "support/ScopedEnvironment.h"
#include "support/TempDirectory.h"
#include "support/TestWorld.h"

namespace {

using engine::GameObject;
using engine::Material;
using engine::MeshRenderer;
using engine::RgbaImage;
namespace property = engine::shader_property;

constexpr int kWidth = 320;
constexpr int kHeight = 240;
constexpr glm::vec4 kClear{0.1f, 0.2f, 0.6f, 1.f};
// The clear colour in bytes: 0.1 * 255 = 25.5 becomes 26, 0.2 gives 51 and 0.6 gives 153. Change
// both constants together; the tolerance of 1 used with it absorbs the rounding of 25.5.
const glm::ivec3 kClearBytes{26, 51, 153};

::testing::AssertionResult ColourNear(const RgbaImage& image, int x, int y, glm::ivec3 expected,
                                      int tolerance) {
    // Going through signed integers lets the difference be negative before abs, and narrowing to
    // three components leaves alpha out of the comparison.
    const glm::ivec3 actual(glm::ivec4(image.At(x, y)));
    const glm::ivec3 difference = glm::abs(actual - expected);
    if (glm::all(glm::lessThanEqual(difference, glm::ivec3(tolerance)))) {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure() << "pixel (" << x << ", " << y << ") is (" << actual.r << ", "
                                         << actual.g << ", " << actual.b << "), expected (" << expected.r
                                         << ", " << expected.g << ", " << expected.b << ") +- " << tolerance;
}

// Stands in for a user interface layer: it notes the size it was given and leaves a mark that
// shows whether it was drawn after the scene.
class RecordingOverlay : public engine::RenderOverlay {
public:
    void Render(int width, int height) override {
        size = {width, height};
        // A yellow square in the bottom-left corner, over whatever the scene drew there.
        glEnable(GL_SCISSOR_TEST);
        // glClear obeys the scissor box but not the viewport. GL counts window rows from the
        // bottom, so the square fills the last ten rows of a captured image.
        glScissor(0, 0, 10, 10);
        glClearColor(1.f, 1.f, 0.f, 1.f);
        glClear(GL_COLOR_BUFFER_BIT);
        // The scissor test would otherwise stay on and confine later clears to this small square.
        glDisable(GL_SCISSOR_TEST);
    }
    // Zero means Render has not been called since the last reset.
    glm::ivec2 size{0};
};

class GlRendererTest : public testing_support::TestWorld {
protected:
    // The window comes first because the renderer is built on it, and the screen size is taken
    // from the window so that projected points are pixels of the captured image.
    void SetUp() override {
        try {
            window_ = std::make_unique<engine::Window>(
                engine::WindowSettings{"test", kWidth, kHeight, false, false});
        } catch (const engine::WindowError& error) {
            // Skipping returns from here and the test body does not run. TearDown still does, with
            // both pointers null, which reset accepts.
            GTEST_SKIP() << "no offscreen GL here: " << error.what();
        }
        testing_support::PinGlDriverModules();
        renderer_ = std::make_unique<engine::GlRenderer>(*window_);
        renderer_->Attach(GetEngine().Loop(), GetEngine().Rendering());
        GetEngine().Rendering().SetScreenSize(window_->DrawableSize());

        auto* cameraObject = GameObject::Create("Main Camera");
        cameraObject->SetTag(engine::Camera::kMainCameraTag);
        camera_ = cameraObject->AddComponent<engine::Camera>();
        camera_->SetClearColor(kClear);
        auto* sun = GameObject::Create("Sun");
        sun->GetTransform().SetRotation(engine::math::Euler({30.f, 20.f, 0.f}));
        sun->AddComponent<engine::Light>();
    }

    // The renderer goes before the window it was built on, since GL objects need their context to
    // be released.
    void TearDown() override {
        renderer_.reset();
        window_.reset();
    }

    // Each call makes a new material, so painting one box leaves the others alone. The cube is one
    // unit wide: a box at z = 5 has its near face at z = 4.5, where several tests sample it.
    MeshRenderer* AddBox(const glm::vec3& position, const glm::vec4& colour) {
        auto* box = GameObject::Create("Box");
        box->GetTransform().SetPosition(position);
        auto* renderer = box->AddComponent<MeshRenderer>();
        renderer->SetMesh(engine::PrimitiveType::Cube);
        auto material = Material::Create("Paint");
        material->SetColor(colour);
        renderer->SetSharedMaterial(material);
        return renderer;
    }

    // Stepping the world makes the attached renderer draw. The pixels are captured before the
    // swap, because the back buffer's contents are undefined after it.
    RgbaImage Frame() {
        Step();
        RgbaImage image = engine::Screenshot::Capture(*renderer_);
        window_->SwapBuffers();
        return image;
    }

    // The world as a renderer new to it draws it.
    RgbaImage FreshRendererFrame() {
        // This renderer is not attached to the loop, so it draws the current state without
        // stepping the world. Having no earlier frame to reuse, it gives a reference for changes
        // the long-lived renderer might miss.
        engine::GlRenderer fresh(*window_);
        fresh.RenderFrame(GetEngine().Rendering());
        RgbaImage image = fresh.ReadPixels();
        window_->SwapBuffers();
        return image;
    }

    engine::GlRenderer& Renderer() { return *renderer_; }
    engine::Camera& MainCamera() { return *camera_; }

private:
    // SDL reads this variable when video starts, so it has to be set before SetUp opens the
    // window. As the first member declared here it is also destroyed last.
    testing_support::ScopedEnvironment driver_{"SDL_VIDEODRIVER", "offscreen"};
    std::unique_ptr<engine::Window> window_;
    std::unique_ptr<engine::GlRenderer> renderer_;
    engine::Camera* camera_ = nullptr;
};

TEST_F(GlRendererTest, LitBoxOnTheClearColourSavedAsPng) {
    MeshRenderer* box = AddBox({0.f, 0.f, 5.f}, {0.8f, 0.1f, 0.1f, 1.f});
    const RgbaImage image = Frame();
    ASSERT_EQ(image.Width(), kWidth);
    ASSERT_EQ(image.Height(), kHeight);
    // One step draws exactly one frame, and setting up the renderer draws none.
    EXPECT_EQ(Renderer().FrameCount(), 1u);
    EXPECT_EQ(Renderer().LastFrameStats().meshes, 1);
    EXPECT_EQ(engine::Camera::ScreenSize(), glm::ivec2(kWidth, kHeight));

    // The sun lights the face towards the camera: far brighter than ambient alone (about 61).
    const glm::ivec3 centre(glm::ivec4(image.At(kWidth / 2, kHeight / 2)));
    // Full red would be 0.8 * 255 = 204, so passing 180 needs the sun as well as the ambient
    // light.
    EXPECT_GT(centre.r, 180);
    EXPECT_LT(centre.g, 70);
    EXPECT_LT(centre.b, 70);
    EXPECT_TRUE(ColourNear(image, 0, 0, kClearBytes, 1));
    EXPECT_TRUE(ColourNear(image, kWidth - 1, kHeight - 1, kClearBytes, 1));

    testing_support::TempDirectory directory;
    // The test does not create the shots folder; saving has to cope with that.
    const std::filesystem::path path = directory / "shots/box.png";
    engine::Screenshot::SavePng(image, path);
    int width = 0;
    int height = 0;
    int channels = 0;
    // Asking for 4 channels gives RGBA whatever the file holds, so the buffer has the same layout
    // and size as the captured image.
    stbi_uc* loaded = stbi_load(path.c_str(), &width, &height, &channels, 4);
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(width, kWidth);
    EXPECT_EQ(height, kHeight);
    // PNG is lossless, so the bytes must match exactly. The loader returns the top row first,
    // which also checks the row order of the saved file.
    EXPECT_TRUE(std::equal(loaded, loaded + image.ByteSize(), image.Data()));
    stbi_image_free(loaded);

    // A disabled renderer is not drawn.
    box->SetEnabled(false);
    const RgbaImage empty = Frame();
    EXPECT_EQ(Renderer().LastFrameStats().meshes, 0);
    EXPECT_TRUE(ColourNear(empty, kWidth / 2, kHeight / 2, kClearBytes, 1));
}

TEST_F(GlRendererTest, PixelsSitWhereTheCameraProjectsThem) {
    // Up and to the right: the image must be neither flipped nor mirrored.
    const glm::vec3 position(1.5f, 0.8f, 6.f);
    AddBox(position, {0.1f, 0.8f, 0.1f, 1.f});
    const RgbaImage image = Frame();
    const glm::vec3 screen = MainCamera().WorldToScreenPoint(position);
    const int x = static_cast<int>(screen.x);
    // Converts from rows counted upwards to rows counted downwards: a screen y of 180 becomes 239
    // - 180 = 59.
    const int row = kHeight - 1 - static_cast<int>(screen.y);
    // Near the middle of the picture a mirrored image would look the same, so the point must
    // really lie to the right.
    ASSERT_GT(screen.x, kWidth / 2);
    EXPECT_GT(image.At(x, row).g, 150);
    // The point diagonally opposite must be empty; the box would show up there if the picture were
    // turned upside down and mirrored.
    EXPECT_TRUE(ColourNear(image, kWidth - 1 - x, kHeight - 1 - row, kClearBytes, 1));
}

TEST_F(GlRendererTest, OutlineRimsTheSilhouette) {
    MeshRenderer* box = AddBox({0.f, 0.f, 5.f}, {0.8f, 0.1f, 0.1f, 1.f});
    // The right edge of the face towards the camera, at mid height.
    const int edge = static_cast<int>(MainCamera().WorldToScreenPoint({0.5f, 0.f, 4.5f}).x);
    const int row = kHeight / 2;

    const RgbaImage plain = Frame();
    EXPECT_EQ(Renderer().LastFrameStats().outlines, 0);
    // The pixel just past the edge is clear without an outline, so any colour found there later
    // comes from the rim.
    EXPECT_TRUE(ColourNear(plain, edge + 2, row, kClearBytes, 1));

    engine::MaterialPropertyBlock block;
    block.SetFloat(property::kOutlineWidth, 2.f);  // 2% of 240 px: about 5 px
    block.SetColor(property::kOutlineColor, {1.f, 0.9f, 0.f, 1.f});
    box->SetPropertyBlock(block);
    const RgbaImage outlined = Frame();
    EXPECT_EQ(Renderer().LastFrameStats().outlines, 1);
    // Two pixels out lies inside the rim of about 5 pixels, and twelve lies beyond it. The green
    // value is 0.9 * 255 = 229.5, rounded to 230.
    EXPECT_TRUE(ColourNear(outlined, edge + 2, row, {255, 230, 0}, 2));
    EXPECT_TRUE(ColourNear(outlined, edge + 12, row, kClearBytes, 1));
    EXPECT_GT(outlined.At(edge - 4, row).r, 180) << "the rim stays outside the box";

    // An outline material appended to the list draws the rim too, with its own width.
    box->ClearPropertyBlock();
    auto outline = Material::Create("Outline", engine::ShaderKind::Outline);
    outline->SetFloat(property::kOutlineWidth, 2.f);
    box->AddMaterial(outline);
    const RgbaImage stacked = Frame();
    // The extra material adds an outline but does not count the box as a second mesh.
    EXPECT_EQ(Renderer().LastFrameStats().meshes, 1);
    EXPECT_EQ(Renderer().LastFrameStats().outlines, 1);
    // No outline colour was set on this material, so the rim shows the default, white.
    EXPECT_TRUE(ColourNear(stacked, edge + 2, row, {255, 255, 255}, 2));
}

TEST_F(GlRendererTest, ViewportRectLimitsTheCameraAndOverlaysDrawLast) {
    MainCamera().SetRect({0.f, 0.f, 0.5f, 1.f});
    RecordingOverlay overlay;
    // The overlay is a local passed by reference, so it has to be removed again before this test
    // returns.
    Renderer().AddOverlay(overlay);
    const RgbaImage image = Frame();
    // The overlay is given the whole window, not the half that the camera covers.
    EXPECT_EQ(overlay.size, glm::ivec2(kWidth, kHeight));
    EXPECT_TRUE(ColourNear(image, 20, 0, kClearBytes, 1));
    // The camera fills columns 0 to 159, and even its clear colour must stop there, hence exact
    // black.
    EXPECT_TRUE(ColourNear(image, kWidth - 1, 0, {0, 0, 0}, 0)) << "outside the camera's rect";
    EXPECT_TRUE(ColourNear(image, 0, kHeight - 1, {255, 255, 0}, 0)) << "the overlay covers the scene";

    Renderer().RemoveOverlay(overlay);
    // Clearing the record makes an unwanted call after removal visible.
    overlay.size = glm::ivec2(0);
    const RgbaImage without = Frame();
    EXPECT_EQ(overlay.size, glm::ivec2(0));
    EXPECT_TRUE(ColourNear(without, 0, kHeight - 1, kClearBytes, 1));
}

TEST_F(GlRendererTest, SpritesShowTheirTextureUprightAndBlend) {
    // Red on top, blue below, as an image file would store it.
    RgbaImage halves(8, 8, {0, 0, 255, 255});
    // Row 0 is the top of the image, so rows 0 to 3 turn red and rows 4 to 7 keep the blue they
    // were filled with.
    for (int y = 0; y < 4; ++y) {
        for (int x = 0; x < 8; ++x) {
            halves.Set(x, y, {255, 0, 0, 255});
        }
    }
    // The texture is registered under a name, and the sprite below refers to it by that name.
    GetEngine().Rendering().Textures().Register("test:halves", halves);
    auto* poster = GameObject::Create("Poster");
    poster->GetTransform().SetPosition({-1.f, 0.f, 4.f});
    poster->AddComponent<engine::SpriteRenderer>()->SetSprite("test:halves");

    auto* glass = GameObject::Create("Glass");
    glass->GetTransform().SetPosition({1.f, 0.f, 4.f});
    auto* tint = glass->AddComponent<engine::SpriteRenderer>();
    tint->SetSprite("solid:ff0000");
    tint->SetColor({1.f, 1.f, 1.f, 0.5f});

    const RgbaImage image = Frame();
    EXPECT_EQ(Renderer().LastFrameStats().sprites, 2);
    // Both samples lie a quarter unit from the middle, away from the seam where the two colours
    // meet.
    const glm::vec3 top = MainCamera().WorldToScreenPoint({-1.f, 0.25f, 4.f});
    const glm::vec3 bottom = MainCamera().WorldToScreenPoint({-1.f, -0.25f, 4.f});
    EXPECT_TRUE(
        ColourNear(image, static_cast<int>(top.x), kHeight - 1 - static_cast<int>(top.y), {255, 0, 0}, 2));
    EXPECT_TRUE(ColourNear(image, static_cast<int>(bottom.x), kHeight - 1 - static_cast<int>(bottom.y),
                           {0, 0, 255}, 2));

    const glm::vec3 glassCentre = MainCamera().WorldToScreenPoint({1.f, 0.f, 4.f});
    // Half of (255, 0, 0) plus half of (26, 51, 153) gives (140.5, 25.5, 76.5), which the
    // tolerance of 2 covers whichever way it is rounded.
    EXPECT_TRUE(ColourNear(image, static_cast<int>(glassCentre.x),
                           kHeight - 1 - static_cast<int>(glassCentre.y), {140, 25, 77}, 2))
        << "half red over the clear colour";
}

TEST_F(GlRendererTest, ALitSpriteIsShadedByTheLightsAboutItsFrontFace) {
    // Builds three sprites that differ in place, yaw and lighting, and hands back the position so
    // that the pixel can be found later.
    auto sprite = [](const char* name, float x, float yaw, bool lit) {
        auto* object = GameObject::Create(name);
        object->GetTransform().SetPositionAndRotation({x, 0.f, 4.f}, engine::math::Euler({0.f, yaw, 0.f}));
        auto* renderer = object->AddComponent<engine::SpriteRenderer>();
        renderer->SetSprite("solid:808080");
        renderer->SetLit(lit);
        return object->GetTransform().Position();
    };
    // The sun shines onto the faces that look back at the camera.
    const glm::vec3 unlit = sprite("Unlit", -1.2f, 0.f, false);
    const glm::vec3 facing = sprite("Facing", 0.f, 0.f, true);
    const glm::vec3 turned = sprite("Turned", 1.2f, 180.f, true);
    const RgbaImage image = Frame();
    auto red = [&](const glm::vec3& at) {
        const glm::vec3 screen = MainCamera().WorldToScreenPoint(at);
        return static_cast<int>(
            image.At(static_cast<int>(screen.x), kHeight - 1 - static_cast<int>(screen.y)).r);
    };
    // Without lighting the sprite keeps its texture's value, hexadecimal 80, which is 128.
    EXPECT_NEAR(red(unlit), 128, 2);
    EXPECT_GT(red(facing), red(turned) + 60) << "the sun adds to the ambient light";
    EXPECT_LT(red(turned), red(unlit) - 50) << "turned from the sun: only the ambient light";
}

TEST_F(GlRendererTest, InstancedBatchesDrawTheSameFrameAsSingleDraws) {
    // Repeated cubes and spheres sharing materials, told apart by their transforms, property-block
    // tints, textures and tiling; one translucent cube and an outlined one among them.
    auto paint = Material::Create("Paint");
    paint->SetColor({0.9f, 0.6f, 0.3f, 1.f});
    auto label = Material::Create("Label", engine::ShaderKind::Unlit);
    label->SetMainTexture("initials:Cola Zero");
    // The 24 items form 6 columns and 4 rows: i % 6 picks the column and the integer division i /
    // 6 the row. For i = 7 that is x = -1.5, y = -0.5 and z = 6.7.
    for (int i = 0; i < 24; ++i) {
        auto* object = GameObject::Create("Item");
        object->GetTransform().SetPositionAndRotation(
            {static_cast<float>(i % 6) - 2.5f, static_cast<float>(i / 6) - 1.5f,
             6.f + 0.1f * static_cast<float>(i)},
            engine::math::Euler({10.f * static_cast<float>(i), 25.f * static_cast<float>(i), 0.f}));
        object->GetTransform().SetLocalScale(glm::vec3(0.4f + 0.03f * static_cast<float>(i % 5)));
        auto* renderer = object->AddComponent<MeshRenderer>();
        renderer->SetMesh(i % 3 == 0 ? engine::PrimitiveType::Sphere : engine::PrimitiveType::Cube);
        // Shape repeats every 3 items and material every 4, so both shapes occur with both
        // materials.
        renderer->SetSharedMaterial(i % 4 == 0 ? label : paint);
        engine::MaterialPropertyBlock block;
        // Red rises from 0.3 to 0.99 and blue falls from 1 to 0.31 across the items, so an
        // instance drawn with another's tint would change the picture. Item 7 alone is half
        // transparent.
        block.SetColor(property::kTint, {0.3f + 0.03f * static_cast<float>(i), 1.f,
                                         1.f - 0.03f * static_cast<float>(i), i == 7 ? 0.5f : 1.f});
        // Items 4, 12 and 20 also satisfy i % 4 == 0, so this block overrides the texture of the
        // label material and not of the plain one.
        if (i % 8 == 4) {
            block.SetTexture(property::kMainTex, "solid:40c080");
            block.SetVector(property::kMainTexST, {2.f, 1.f, 0.25f, 0.f});
        }
        if (i == 10) {
            block.SetFloat(property::kOutlineWidth, 1.f);
        }
        renderer->SetPropertyBlock(block);
    }

    Renderer().SetInstancing(false);
    const RgbaImage single = Frame();
    // The counters describe the latest frame, so they are copied before the batched frame replaces
    // them.
    const engine::RenderStats singleStats = Renderer().LastFrameStats();
    Renderer().SetInstancing(true);
    const RgbaImage batched = Frame();
    const engine::RenderStats batchedStats = Renderer().LastFrameStats();

    EXPECT_EQ(singleStats.batches, 0);
    EXPECT_GT(batchedStats.batches, 0);
    // Fewer draw calls for the same number of meshes shows that instancing really merged some of
    // them.
    EXPECT_LT(batchedStats.drawCalls, singleStats.drawCalls);
    EXPECT_EQ(batchedStats.meshes, singleStats.meshes);
    EXPECT_EQ(batchedStats.meshes, 24);
    EXPECT_EQ(batchedStats.outlines, 1);
    ASSERT_EQ(batched.ByteSize(), single.ByteSize());
    int worst = 0;
    int differing = 0;
    for (std::size_t i = 0; i < single.ByteSize(); ++i) {
        const int difference = std::abs(int(single.Data()[i]) - int(batched.Data()[i]));
        worst = std::max(worst, difference);
        differing += difference > 0 ? 1 : 0;
    }
    // A difference of one level per channel is allowed for rounding between the two drawing paths;
    // more would mean a wrong transform, tint or texture.
    EXPECT_LE(worst, 1) << differing << " channels differ";
    int covered = 0;
    for (int y = 0; y < kHeight; ++y) {
        for (int x = 0; x < kWidth; ++x) {
            covered += ColourNear(batched, x, y, kClearBytes, 1) ? 0 : 1;
        }
    }
    // Two empty pictures would also match, so at least 76800 / 20 = 3840 pixels must differ from
    // the clear colour.
    EXPECT_GT(covered, kWidth * kHeight / 20) << "the items are in view";
}

TEST_F(GlRendererTest, LightsAndTheCameraChangedSinceTheLastFrameShowInTheNext) {
    // Comparing the sizes first keeps std::equal from reading past the end of the second image.
    const auto same = [](const RgbaImage& a, const RgbaImage& b) {
        return a.ByteSize() == b.ByteSize() && std::equal(a.Data(), a.Data() + a.ByteSize(), b.Data());
    };
    // Lit plain, lit textured and unlit surfaces, single and batched.
    AddBox({-1.2f, 0.f, 5.f}, {0.4f, 0.2f, 0.2f, 1.f});
    AddBox({-1.2f, 1.2f, 5.f}, {0.4f, 0.2f, 0.2f, 1.f});
    MeshRenderer* labelled = AddBox({0.f, 0.f, 5.f}, {0.9f, 0.9f, 0.9f, 1.f});
    labelled->GetMaterial()->SetMainTexture("initials:Cola Zero");
    MeshRenderer* flat = AddBox({1.2f, 0.f, 5.f}, {0.2f, 0.3f, 0.9f, 1.f});
    flat->SetSharedMaterial(Material::Create("Flat", engine::ShaderKind::Unlit));
    flat->GetMaterial()->SetColor({0.2f, 0.3f, 0.9f, 1.f});
    // The sample points are the middles of the near faces. They hold only while the camera stays
    // where it is.
    const glm::ivec2 plainPixel(glm::vec2(MainCamera().WorldToScreenPoint({-1.2f, 0.f, 4.5f})));
    const glm::ivec2 flatPixel(glm::vec2(MainCamera().WorldToScreenPoint({1.2f, 0.f, 4.5f})));
    const RgbaImage oneLight = Frame();

    // A second light, from behind the camera.
    auto* fill = GameObject::Create("Fill");
    fill->GetTransform().SetRotation(engine::math::Euler({0.f, 0.f, 0.f}));
    fill->AddComponent<engine::Light>()->SetIntensity(0.5f);
    const RgbaImage twoLights = Frame();
    const auto at = [](const RgbaImage& image, const glm::ivec2& pixel) {
        return glm::ivec3(glm::ivec4(image.At(pixel.x, kHeight - 1 - pixel.y)));
    };
    EXPECT_GT(at(twoLights, plainPixel).r, at(oneLight, plainPixel).r + 20) << "the fill light is on it";
    // The unlit surface must not change at all, so this is an exact comparison where the lit one
    // asks for a clear gain.
    EXPECT_EQ(at(twoLights, flatPixel), at(oneLight, flatPixel)) << "unlit";
    // The reference draws the same unstepped world, so a mismatch would mean the long-lived
    // renderer kept lighting from its earlier frame.
    EXPECT_TRUE(same(twoLights, FreshRendererFrame()));

    // The camera moves and a light goes out between the same two frames, so both changes have to
    // reach the next picture together.
    MainCamera().GetTransform().SetPosition({0.4f, 0.5f, -0.5f});
    fill->SetActive(false);
    const RgbaImage moved = Frame();
    // Makes sure the change is visible; otherwise the comparison with the fresh renderer would
    // prove little.
    EXPECT_FALSE(same(moved, oneLight));
    EXPECT_TRUE(same(moved, FreshRendererFrame()));

    // No light at all: ambient only.
    GameObject::Find("Sun")->SetActive(false);
    const RgbaImage dark = Frame();
    // The camera has moved, so the same spot on the box is projected again instead of reusing the
    // earlier pixel.
    const glm::ivec2 movedPixel(glm::vec2(MainCamera().WorldToScreenPoint({-1.2f, 0.f, 4.5f})));
    EXPECT_LT(at(dark, movedPixel).r + 20, at(moved, movedPixel).r) << "the sun was on it";
    EXPECT_TRUE(same(dark, FreshRendererFrame()));
}

TEST_F(GlRendererTest, AFarMeshStandsInForTheMeshOnlyBeyondItsDistance) {
    const auto same = [](const RgbaImage& a, const RgbaImage& b) {
        return a.ByteSize() == b.ByteSize() && std::equal(a.Data(), a.Data() + a.ByteSize(), b.Data());
    };
    // Three reference pictures come first: the ball at 4 units, the cube at 8 and the ball at 8.
    // The far mesh is then judged by which of them it reproduces.
    MeshRenderer* part = AddBox({0.f, 0.f, 4.f}, {0.9f, 0.6f, 0.3f, 1.f});
    part->SetMesh(engine::PrimitiveType::Sphere);
    const RgbaImage nearBall = Frame();
    part->GetTransform().SetPosition({0.f, 0.f, 8.f});
    part->SetMesh(engine::PrimitiveType::Cube);
    const RgbaImage farCube = Frame();
    part->SetMesh(engine::PrimitiveType::Sphere);
    const RgbaImage farBall = Frame();
    // If ball and cube looked alike at 8 units, the checks below could not tell which mesh was
    // drawn.
    ASSERT_FALSE(same(farBall, farCube)) << "the two meshes look different from here";

    // The part's own mesh is still the sphere. The camera is at the origin, so the part's z is its
    // distance: 8 is beyond the limit of 6, and 4 is within it.
    part->SetFarMesh(engine::Meshes::Primitive(engine::PrimitiveType::Cube), 6.f);
    EXPECT_TRUE(same(Frame(), farCube)) << "8 m away, beyond the far distance";
    part->GetTransform().SetPosition({0.f, 0.f, 4.f});
    EXPECT_TRUE(same(Frame(), nearBall)) << "4 m away, within it";
}

TEST_F(GlRendererTest, WhatAnOccluderHidesWhollyIsLeftOutAndThePictureStaysTheSame) {
    MeshRenderer* panel = AddBox({0.f, 0.f, 5.f}, {0.6f, 0.45f, 0.3f, 1.f});
    panel->GetTransform().SetLocalScale({4.f, 4.f, 0.1f});
    // The occluder box follows the panel's scale, so it reaches 2 units to each side at depth 5.
    // At depth 8 it hides up to 2 / 5 * 8 = 3.2, while the ball reaches no further than x = 1 and
    // the next box extends to 3.5.
    panel->AddOccluder({glm::vec3(0.f), glm::vec3(1.f)});
    MeshRenderer* hidden = AddBox({0.5f, 0.5f, 8.f}, {0.2f, 0.8f, 0.3f, 1.f});
    hidden->SetMesh(engine::PrimitiveType::Sphere);
    // Past the edge of the panel's shadow, 3.2 m off the axis at this depth.
    AddBox({3.f, 0.f, 8.f}, {0.9f, 0.9f, 0.2f, 1.f});

    const RgbaImage culled = Frame();
    EXPECT_EQ(Renderer().LastFrameStats().meshes, 2) << "the panel and the box peeking past it";
    // Switching the ball off gives the reference: leaving it out must not change a single byte.
    hidden->SetEnabled(false);
    const RgbaImage without = Frame();
    ASSERT_EQ(culled.ByteSize(), without.ByteSize());
    EXPECT_TRUE(std::equal(culled.Data(), culled.Data() + culled.ByteSize(), without.Data()));

    // Seen from beside the panel, the ball is drawn again.
    hidden->SetEnabled(true);
    // The camera now stands level with the panel's plane and looks behind it, so the panel no
    // longer lies between it and the ball.
    MainCamera().GetTransform().SetPosition({6.f, 0.f, 5.f});
    MainCamera().GetTransform().LookAt({0.5f, 0.5f, 8.f});
    // The picture is not needed here; the call refreshes the counters read next.
    Frame();
    EXPECT_EQ(Renderer().LastFrameStats().meshes, 3);
}

TEST_F(GlRendererTest, OccludersDrawFirstSoWhatTheyHideIsNotShadedAndThePictureStaysTheSame) {
    MeshRenderer* panel = AddBox({0.f, 0.f, 6.f}, {0.6f, 0.45f, 0.3f, 1.f});
    panel->GetTransform().SetLocalScale({3.f, 3.f, 0.1f});
    panel->SetMesh(engine::Meshes::Box(glm::vec3(1.f)));
    // One batch of balls: the nearest in front of the panel, the others behind it and wider than it.
    for (const glm::vec3& position : {glm::vec3(0.f, 0.f, 3.f), glm::vec3(-1.5f, 0.f, 8.f),
                                      glm::vec3(1.5f, 0.f, 8.f), glm::vec3(0.f, 1.5f, 8.f)}) {
        MeshRenderer* ball = AddBox(position, {0.2f, 0.8f, 0.3f, 1.f});
        ball->SetMesh(engine::PrimitiveType::Sphere);
        // A panel 1.5 units to each side at depth 6 hides 2 units at depth 8. The outer balls have
        // radius 1 around an offset of 1.5 and reach 2.5, so part of each stays visible and none
        // can be left out whole.
        ball->GetTransform().SetLocalScale(glm::vec3(position.z < 5.f ? 0.5f : 2.f));
    }
    GLuint query = 0;
    glGenQueries(1, &query);
    const auto shadedFrame = [&](GLuint& shaded) {
        // The query counts the samples that pass the depth test in the whole frame, including
        // those painted over later. Less overdraw therefore gives a smaller number.
        glBeginQuery(GL_SAMPLES_PASSED, query);
        const RgbaImage image = Frame();
        glEndQuery(GL_SAMPLES_PASSED);
        // Reading the result waits for the GPU to finish, so the same query object can be used
        // again for the second frame.
        glGetQueryObjectuiv(query, GL_QUERY_RESULT, &shaded);
        return image;
    };
    GLuint nearestFirst = 0;
    const RgbaImage plain = shadedFrame(nearestFirst);
    // Declaring the occluder is the one change between the two frames. Drawn first, the panel
    // fills the depth buffer and the hidden parts of the far balls fail the depth test.
    panel->AddOccluder({glm::vec3(0.f), glm::vec3(1.f)});
    GLuint occluderFirst = 0;
    const RgbaImage ordered = shadedFrame(occluderFirst);
    glDeleteQueries(1, &query);

    EXPECT_EQ(Renderer().LastFrameStats().meshes, 5) << "every ball shows past the panel";
    // The margin of 2000 samples asks for a real saving, beyond a few pixels along the edges.
    EXPECT_LT(occluderFirst + 2000, nearestFirst)
        << occluderFirst << " fragments shaded against " << nearestFirst;
    ASSERT_EQ(plain.ByteSize(), ordered.ByteSize());
    EXPECT_TRUE(std::equal(plain.Data(), plain.Data() + plain.ByteSize(), ordered.Data()));
}

TEST(WindowTest, ReportsCloseRequestsAndFailsClearlyWithoutGl) {
    {
        // The setting lasts until the end of this block, and the window, declared after it, is
        // destroyed before it is undone.
        testing_support::ScopedEnvironment driver("SDL_VIDEODRIVER", "offscreen");
        std::unique_ptr<engine::Window> window;
        try {
            window = std::make_unique<engine::Window>();
        } catch (const engine::WindowError& error) {
            // Skipping leaves the whole test, so the check of the dummy driver below does not run
            // either.
            GTEST_SKIP() << "no offscreen GL here: " << error.what();
        }
        testing_support::PinGlDriverModules();
        // A window made without settings is 1280 by 720.
        EXPECT_EQ(window->DrawableSize(), glm::ivec2(1280, 720));
        EXPECT_EQ(window->VideoDriver(), "offscreen");
        SDL_Event quit{};
        quit.type = SDL_QUIT;
        SDL_PushEvent(&quit);
        int forwarded = 0;
        // The callback counts quit events, which shows that the window passes the event on as well
        // as noting the close request itself.
        EXPECT_TRUE(window->PollEvents([&](const SDL_Event& event) { forwarded += event.type == SDL_QUIT; }));
        EXPECT_EQ(forwarded, 1);
        EXPECT_TRUE(window->CloseRequested());
    }
    testing_support::ScopedEnvironment driver("SDL_VIDEODRIVER", "dummy");
    try {
        engine::Window window;
        // Reached only if the constructor did not throw, which is a failure under this driver.
        ADD_FAILURE() << "the dummy driver has no OpenGL";
    } catch (const engine::WindowError& error) {
        // The message has to name OpenGL, so that the reader learns what the driver lacks.
        EXPECT_NE(std::string(error.what()).find("OpenGL"), std::string::npos) << error.what();
    }
}

}  // namespace
