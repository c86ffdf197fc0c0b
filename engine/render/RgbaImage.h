#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include <glm/glm.hpp>

namespace engine {

// An 8-bit RGBA picture on the CPU, rows top to bottom as in image files. Textures, sprites and
// screenshots all use it; the GPU copy is made by the renderer when it is first drawn.
class RgbaImage {
public:
    RgbaImage() = default;
    // Filled with `fill`; a non-positive side gives an empty image.
    RgbaImage(int width, int height, glm::u8vec4 fill = {0, 0, 0, 0});

    int Width() const { return width_; }
    int Height() const { return height_; }
    bool Empty() const { return width_ == 0 || height_ == 0; }

    // (0, 0) is the top-left pixel. Out-of-range coordinates throw std::out_of_range.
    glm::u8vec4 At(int x, int y) const;
    void Set(int x, int y, glm::u8vec4 colour);
    // Ignores coordinates outside the image, which keeps shape drawing free of clipping code.
    void Plot(int x, int y, glm::u8vec4 colour);

    const std::uint8_t* Data() const { return pixels_.data(); }
    std::uint8_t* Data() { return pixels_.data(); }
    std::size_t ByteSize() const { return pixels_.size(); }

    void FlipVertically();

private:
    std::size_t Offset(int x, int y) const;

    int width_ = 0;
    int height_ = 0;
    std::vector<std::uint8_t> pixels_;
};

}  // namespace engine
