#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "UiTestWorld.h"
#include "engine/runtime/Engine.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRenderer.h"
#include "engine/ui/UiSystem.h"

namespace {

using engine::Image;

// Bounds of the vertices of one colour in the draw data, and where the first of them is.
struct Found {
    ImVec2 min{1e9f, 1e9f};
    ImVec2 max{-1e9f, -1e9f};
    int count = 0;
    int first = -1;
    std::uint32_t alpha = 0;
};

void ExpectBounds(const Found& found, ImVec2 min, ImVec2 max, float tolerance) {
    EXPECT_NEAR(found.min.x, min.x, tolerance);
    EXPECT_NEAR(found.min.y, min.y, tolerance);
    EXPECT_NEAR(found.max.x, max.x, tolerance);
    EXPECT_NEAR(found.max.y, max.y, tolerance);
}

class UiRendererTest : public testing_support::UiTestWorld {
protected:
    UiRendererTest() : renderer(GetEngine().Ui()) {}

    static Image* Colored(Image* image, const glm::vec4& rgb) {
        image->SetColor(rgb);
        return image;
    }

    template <class Visit>
    void ForEachList(Visit visit) {
        const ImDrawData& data = renderer.BuildDrawData();
        for (int l = 0; l < data.CmdListsCount; ++l) {
            visit(*data.CmdLists[l]);
        }
    }

    // Matches on red, green and blue; alpha is reported.
    Found Find(const glm::vec4& color) {
        const ImU32 key =
            ImGui::ColorConvertFloat4ToU32(ImVec4(color.r, color.g, color.b, 1.f)) & 0x00FFFFFFu;
        Found found;
        int index = 0;
        ForEachList([&](const ImDrawList& list) {
            for (const ImDrawVert& v : list.VtxBuffer) {
                const std::uint32_t alpha = v.col >> 24;
                // Anti-aliasing fringes fade to alpha 0; the opaque vertices carry the shape.
                if ((v.col & 0x00FFFFFFu) == key && alpha > 0) {
                    found.first = found.first < 0 ? index : found.first;
                    found.alpha = std::max(found.alpha, alpha);
                    found.min = ImVec2(std::min(found.min.x, v.pos.x), std::min(found.min.y, v.pos.y));
                    found.max = ImVec2(std::max(found.max.x, v.pos.x), std::max(found.max.y, v.pos.y));
                    ++found.count;
                }
                ++index;
            }
        });
        return found;
    }

    std::vector<ImDrawCmd> Commands() {
        std::vector<ImDrawCmd> commands;
        ForEachList([&](const ImDrawList& list) {
            for (const ImDrawCmd& cmd : list.CmdBuffer) {
                if (cmd.ElemCount > 0) {
                    commands.push_back(cmd);
                }
            }
        });
        return commands;
    }

    engine::UiRenderer renderer;
};

constexpr glm::vec4 kRed{1.f, 0.f, 0.f, 1.f};
constexpr glm::vec4 kBlue{0.f, 0.f, 1.f, 1.f};

TEST_F(UiRendererTest, RectsLandInWindowPixelsWithYDown) {
    Colored(Make<Image>("Box", MakeCanvas("Canvas"), {0.f, 200.f}), kRed);  // UI y 450..550
    ExpectBounds(Find(kRed), {350.f, 50.f}, {450.f, 150.f},
                 0.6f);  // AA insets the opaque part by half a pixel
}

TEST_F(UiRendererTest, HigherCanvasDrawsLaterAndGroupAlphaFades) {
    engine::Canvas* high = MakeCanvas("High", 5);
    engine::Canvas* low = MakeCanvas("Low", 1);
    Colored(Make<Image>("Top", high), kBlue);
    Colored(Make<Image>("Bottom", low), kRed);
    EXPECT_GT(Find(kBlue).first, Find(kRed).first);

    high->GetGameObject().AddComponent<engine::CanvasGroup>()->SetAlpha(0.5f);
    EXPECT_NEAR(static_cast<float>(Find(kBlue).alpha), 128.f, 1.f);
    high->SetEnabled(false);
    EXPECT_EQ(Find(kBlue).count, 0);
}

TEST_F(UiRendererTest, SpritesGoThroughTheTextureLookup) {
    engine::Canvas* canvas = MakeCanvas("Canvas");
    Make<Image>("Known", canvas, {-100.f, 0.f})->SetSprite("icon_cash");
    Colored(Make<Image>("Unknown", canvas, {100.f, 0.f}), kRed)->SetSprite("missing");
    std::vector<std::string> asked;
    auto* const cash = reinterpret_cast<ImTextureID>(static_cast<std::uintptr_t>(0x1234));
    renderer.SetTextureResolver([&](const std::string& key) {
        asked.push_back(key);
        return key == "icon_cash" ? cash : ImTextureID{};
    });
    const auto commands = Commands();
    EXPECT_EQ(asked, (std::vector<std::string>{"icon_cash", "missing"}));
    EXPECT_EQ(std::count_if(commands.begin(), commands.end(),
                            [&](const ImDrawCmd& c) { return c.TextureId == cash; }),
              1);
    EXPECT_GT(Find(kRed).count, 0);  // an unknown sprite draws as a plain rect of its colour
}

TEST_F(UiRendererTest, ASpriteShowsItsTopRowAtTheTop) {
    // Textures are uploaded with their top row at t = 1.
    Colored(Make<Image>("Icon", MakeCanvas("Canvas")), kBlue)->SetSprite("icon_cash");
    renderer.SetTextureResolver([](const std::string&) {
        return reinterpret_cast<ImTextureID>(static_cast<std::uintptr_t>(0x1234));
    });
    const ImU32 key = ImGui::ColorConvertFloat4ToU32(ImVec4(0.f, 0.f, 1.f, 1.f));
    int checked = 0;
    ForEachList([&](const ImDrawList& list) {
        for (const ImDrawVert& v : list.VtxBuffer) {
            if (v.col == key) {
                // 250 to 350 down the 600-pixel window.
                EXPECT_NEAR(v.uv.y, v.pos.y < 300.f ? 1.f : 0.f, 1e-4f) << v.pos.y;
                ++checked;
            }
        }
    });
    EXPECT_EQ(checked, 4);
}

TEST_F(UiRendererTest, MaskClipsItsChildrenToItsRect) {
    auto* viewport = Make<Image>("Viewport", MakeCanvas("Canvas"), glm::vec2(0.f), {200.f, 100.f});
    viewport->GetGameObject().AddComponent<engine::Mask>()->SetShowMaskGraphic(false);
    Colored(Make<Image>("Content", viewport, glm::vec2(0.f), {200.f, 600.f}), kRed);

    const auto commands = Commands();
    ASSERT_EQ(commands.size(), 1u);  // the mask's own graphic is hidden
    EXPECT_EQ(commands[0].ClipRect.x, 300.f);
    EXPECT_EQ(commands[0].ClipRect.y, 250.f);
    EXPECT_EQ(commands[0].ClipRect.z, 500.f);
    EXPECT_EQ(commands[0].ClipRect.w, 350.f);
}

TEST_F(UiRendererTest, RotatedElementsAndRadialFills) {
    engine::Canvas* canvas = MakeCanvas("Canvas");
    auto* bar = Colored(Make<Image>("Bar", canvas, glm::vec2(0.f), {200.f, 20.f}), kRed);
    bar->GetRectTransform().SetLocalEulerAngles({0.f, 0.f, 90.f});
    const Found turned = Find(kRed);
    EXPECT_NEAR(turned.max.x - turned.min.x, 20.f, 1.5f);
    EXPECT_NEAR(turned.max.y - turned.min.y, 200.f, 1.5f);

    // A quarter sweep from the top, clockwise: the upper-right quarter of the rect.
    auto* dial = Colored(Make<Image>("Dial", canvas, {200.f, 0.f}), kBlue);
    dial->SetType(Image::Type::Filled);
    dial->SetFillOrigin(2);
    dial->SetFillAmount(0.25f);
    ExpectBounds(Find(kBlue), {600.f, 250.f}, {650.f, 300.f}, 0.01f);
}

TEST_F(UiRendererTest, TextDrawsGlyphsInItsColour) {
    auto* text = Make<engine::Text>("Label", MakeCanvas("Canvas"), glm::vec2(0.f), {300.f, 40.f});
    text->SetColor(kBlue);
    text->SetText("<color=#ff0000>5</color> coins");
    EXPECT_EQ(Find(kRed).count, 4);  // one glyph quad
    EXPECT_EQ(Find(kBlue).count, 4 * 5);
    EXPECT_LT(Find(kRed).max.x, Find(kBlue).min.x);
}

}  // namespace
