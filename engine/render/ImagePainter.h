#pragma once

#include <span>
#include <string_view>

#include <glm/glm.hpp>

#include "engine/render/RgbaImage.h"

namespace engine {

// Draws flat shapes and block-font text into an RgbaImage, for the procedural textures. Shapes
// overwrite the pixels they cover (no blending) and are clipped to the image.
class ImagePainter {
public:
    explicit ImagePainter(RgbaImage& image) : image_(image) {}

    void Fill(glm::u8vec4 colour);
    void FillRect(int x, int y, int width, int height, glm::u8vec4 colour);
    void FillRoundedRect(int x, int y, int width, int height, int radius, glm::u8vec4 colour);
    void FillCircle(float centreX, float centreY, float radius, glm::u8vec4 colour);
    // Even-odd fill of a closed outline given in pixel coordinates.
    void FillPolygon(std::span<const glm::vec2> points, glm::u8vec4 colour);
    // Top-left of the first glyph at (x, y); `scale` image pixels per font pixel.
    void DrawText(std::string_view text, int x, int y, int scale, glm::u8vec4 colour);
    void DrawTextCentred(std::string_view text, int centreX, int centreY, int scale, glm::u8vec4 colour);

private:
    RgbaImage& image_;
};

}  // namespace engine
