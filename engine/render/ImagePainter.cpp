#include "engine/render/ImagePainter.h"

#include <algorithm>
#include <cmath>

#include "engine/render/PixelFont.h"

namespace engine {

void ImagePainter::Fill(glm::u8vec4 colour) {
    FillRect(0, 0, image_.Width(), image_.Height(), colour);
}

void ImagePainter::FillRect(int x, int y, int width, int height, glm::u8vec4 colour) {
    const int x0 = std::max(x, 0);
    const int y0 = std::max(y, 0);
    const int x1 = std::min(x + width, image_.Width());
    const int y1 = std::min(y + height, image_.Height());
    for (int py = y0; py < y1; ++py) {
        for (int px = x0; px < x1; ++px) {
            image_.Set(px, py, colour);
        }
    }
}

void ImagePainter::FillRoundedRect(int x, int y, int width, int height, int radius, glm::u8vec4 colour) {
    radius = std::clamp(radius, 0, std::min(width, height) / 2);
    for (int py = y; py < y + height; ++py) {
        for (int px = x; px < x + width; ++px) {
            // Distance from the pixel centre to the rectangle shrunk by the radius.
            const float dx =
                std::max({static_cast<float>(x + radius) - (static_cast<float>(px) + 0.5f), 0.f,
                          (static_cast<float>(px) + 0.5f) - static_cast<float>(x + width - radius)});
            const float dy =
                std::max({static_cast<float>(y + radius) - (static_cast<float>(py) + 0.5f), 0.f,
                          (static_cast<float>(py) + 0.5f) - static_cast<float>(y + height - radius)});
            if (dx * dx + dy * dy <= static_cast<float>(radius * radius)) {
                image_.Plot(px, py, colour);
            }
        }
    }
}

void ImagePainter::FillCircle(float centreX, float centreY, float radius, glm::u8vec4 colour) {
    const int x0 = static_cast<int>(std::floor(centreX - radius));
    const int x1 = static_cast<int>(std::ceil(centreX + radius));
    const int y0 = static_cast<int>(std::floor(centreY - radius));
    const int y1 = static_cast<int>(std::ceil(centreY + radius));
    for (int py = y0; py <= y1; ++py) {
        for (int px = x0; px <= x1; ++px) {
            const float dx = static_cast<float>(px) + 0.5f - centreX;
            const float dy = static_cast<float>(py) + 0.5f - centreY;
            if (dx * dx + dy * dy <= radius * radius) {
                image_.Plot(px, py, colour);
            }
        }
    }
}

void ImagePainter::FillPolygon(std::span<const glm::vec2> points, glm::u8vec4 colour) {
    if (points.size() < 3) {
        return;
    }
    glm::vec2 low = points[0];
    glm::vec2 high = points[0];
    for (const glm::vec2& p : points) {
        low = glm::min(low, p);
        high = glm::max(high, p);
    }
    for (int py = static_cast<int>(std::floor(low.y)); py <= static_cast<int>(std::ceil(high.y)); ++py) {
        for (int px = static_cast<int>(std::floor(low.x)); px <= static_cast<int>(std::ceil(high.x)); ++px) {
            const glm::vec2 c(static_cast<float>(px) + 0.5f, static_cast<float>(py) + 0.5f);
            bool inside = false;
            for (std::size_t i = 0, j = points.size() - 1; i < points.size(); j = i++) {
                const glm::vec2& a = points[i];
                const glm::vec2& b = points[j];
                if ((a.y > c.y) != (b.y > c.y) && c.x < (b.x - a.x) * (c.y - a.y) / (b.y - a.y) + a.x) {
                    inside = !inside;
                }
            }
            if (inside) {
                image_.Plot(px, py, colour);
            }
        }
    }
}

void ImagePainter::DrawText(std::string_view text, int x, int y, int scale, glm::u8vec4 colour) {
    for (std::size_t i = 0; i < text.size(); ++i) {
        const int glyphX = x + static_cast<int>(i) * PixelFont::kAdvance * scale;
        for (int gy = 0; gy < PixelFont::kGlyphHeight; ++gy) {
            for (int gx = 0; gx < PixelFont::kGlyphWidth; ++gx) {
                if (PixelFont::GlyphPixel(text[i], gx, gy)) {
                    FillRect(glyphX + gx * scale, y + gy * scale, scale, scale, colour);
                }
            }
        }
    }
}

void ImagePainter::DrawTextCentred(std::string_view text, int centreX, int centreY, int scale,
                                   glm::u8vec4 colour) {
    DrawText(text, centreX - PixelFont::TextWidth(text, scale) / 2,
             centreY - PixelFont::kGlyphHeight * scale / 2, scale, colour);
}

}  // namespace engine
