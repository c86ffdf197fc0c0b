#include "engine/ui/ImGuiPainter.h"

#include <cmath>

#include "engine/ui/UiFonts.h"
#include "engine/ui/UiRect.h"

namespace engine {
namespace {

ImU32 ToImColor(const glm::vec4& color) {
    return ImGui::ColorConvertFloat4ToU32(ImVec4(color.r, color.g, color.b, color.a));
}

bool Near(float a, float b) {
    return std::abs(a - b) <= 1e-4f * std::max(1.f, std::abs(b));
}

}  // namespace

ImGuiPainter::ImGuiPainter(ImDrawList& drawList, const UiFonts& fonts, const TextureResolver& resolver,
                           float screenHeight)
    : drawList_(drawList), fonts_(fonts), resolver_(resolver), screenHeight_(screenHeight) {}

void ImGuiPainter::SetTransform(const glm::mat4& m) {
    a_ = m[0][0];
    b_ = m[0][1];
    c_ = m[1][0];
    d_ = m[1][1];
    tx_ = m[3][0];
    ty_ = m[3][1];
    scale_ = std::sqrt(std::abs(a_ * d_ - b_ * c_));
    direct_ = Near(b_, 0.f) && Near(c_, 0.f) && Near(a_, scale_) && Near(d_, scale_);
}

void ImGuiPainter::SetClip(const UiRect* screenRect) {
    if (clipPushed_) {
        drawList_.PopClipRect();
        clipPushed_ = false;
    }
    if (screenRect) {
        drawList_.PushClipRect(ImVec2(screenRect->x, screenHeight_ - screenRect->YMax()),
                               ImVec2(screenRect->XMax(), screenHeight_ - screenRect->y), false);
        clipPushed_ = true;
    }
}

ImVec2 ImGuiPainter::Emit(const glm::vec2& local) const {
    const float x = local.x * scale_;
    const float y = -local.y * scale_;
    return direct_ ? ImVec2(x + tx_, y + screenHeight_ - ty_) : ImVec2(x, y);
}

void ImGuiPainter::MapVertices(int firstVertex) {
    if (direct_ || scale_ <= 0.f) {
        return;
    }
    for (int i = firstVertex; i < drawList_.VtxBuffer.Size; ++i) {
        ImVec2& p = drawList_.VtxBuffer[i].pos;
        const float x = p.x / scale_;
        const float y = -p.y / scale_;
        p = ImVec2(a_ * x + c_ * y + tx_, screenHeight_ - (b_ * x + d_ * y + ty_));
    }
}

ImTextureID ImGuiPainter::Resolve(const std::string& key) const {
    return key.empty() || !resolver_ ? ImTextureID{} : resolver_(key);
}

void ImGuiPainter::DrawRect(const UiRect& rect, const glm::vec4& color, float cornerRadius) {
    if (scale_ <= 0.f) {
        return;
    }
    const int first = drawList_.VtxBuffer.Size;
    drawList_.AddRectFilled(Emit({rect.x, rect.YMax()}), Emit({rect.XMax(), rect.y}), ToImColor(color),
                            cornerRadius * scale_);
    MapVertices(first);
}

void ImGuiPainter::DrawImage(const UiRect& rect, const UiRect& uv, const std::string& textureKey,
                             const glm::vec4& color) {
    const ImTextureID texture = Resolve(textureKey);
    if (!texture) {
        DrawRect(rect, color, 0.f);
        return;
    }
    if (scale_ <= 0.f) {
        return;
    }
    const int first = drawList_.VtxBuffer.Size;
    // UV space has v up, as GL's t does: the renderer uploads textures with their top row at t = 1,
    // so the quad's top edge samples uv's upper edge as it stands.
    drawList_.AddImage(texture, Emit({rect.x, rect.YMax()}), Emit({rect.XMax(), rect.y}),
                       ImVec2(uv.x, uv.YMax()), ImVec2(uv.XMax(), uv.y), ToImColor(color));
    MapVertices(first);
}

void ImGuiPainter::DrawFan(std::span<const glm::vec2> points, std::span<const glm::vec2> uvs,
                           const std::string& textureKey, const glm::vec4& color) {
    if (points.size() < 3 || scale_ <= 0.f) {
        return;
    }
    const ImTextureID texture = Resolve(textureKey);
    const bool textured = texture && uvs.size() == points.size();
    if (textured) {
        drawList_.PushTextureID(texture);
    }
    const int first = drawList_.VtxBuffer.Size;
    const int count = static_cast<int>(points.size());
    drawList_.PrimReserve((count - 2) * 3, count);
    const auto base = static_cast<ImDrawIdx>(drawList_._VtxCurrentIdx);
    const ImVec2 white = ImGui::GetFontTexUvWhitePixel();
    const ImU32 packed = ToImColor(color);
    for (int i = 0; i < count; ++i) {
        const ImVec2 uv = textured ? ImVec2(uvs[i].x, uvs[i].y) : white;
        drawList_.PrimWriteVtx(Emit(points[i]), uv, packed);
    }
    for (int i = 1; i + 1 < count; ++i) {
        drawList_.PrimWriteIdx(base);
        drawList_.PrimWriteIdx(static_cast<ImDrawIdx>(base + i));
        drawList_.PrimWriteIdx(static_cast<ImDrawIdx>(base + i + 1));
    }
    MapVertices(first);
    if (textured) {
        drawList_.PopTextureID();
    }
}

void ImGuiPainter::DrawText(const glm::vec2& topLeft, float size, bool bold, const glm::vec4& color,
                            std::string_view text) {
    if (text.empty() || scale_ <= 0.f) {
        return;
    }
    const float pixels = size * scale_;
    const ImFont* font = fonts_.Face(bold, pixels);
    // The draw list skips glyphs outside this rect; emission space is not the window when mapped.
    const ImVec4 cull = direct_ ? drawList_._CmdHeader.ClipRect : ImVec4(-1e9f, -1e9f, 1e9f, 1e9f);
    const int first = drawList_.VtxBuffer.Size;
    font->RenderText(&drawList_, pixels, Emit(topLeft), ToImColor(color), cull, text.data(),
                     text.data() + text.size());
    MapVertices(first);
}

}  // namespace engine
