#include "engine/render/RgbaImage.h"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace engine {

RgbaImage::RgbaImage(int width, int height, glm::u8vec4 fill) {
    if (width <= 0 || height <= 0) {
        return;
    }
    width_ = width;
    height_ = height;
    pixels_.resize(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4);
    for (std::size_t i = 0; i < pixels_.size(); i += 4) {
        pixels_[i] = fill.r;
        pixels_[i + 1] = fill.g;
        pixels_[i + 2] = fill.b;
        pixels_[i + 3] = fill.a;
    }
}

std::size_t RgbaImage::Offset(int x, int y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) {
        throw std::out_of_range("RgbaImage: pixel (" + std::to_string(x) + ", " + std::to_string(y) +
                                ") outside " + std::to_string(width_) + "x" + std::to_string(height_));
    }
    return (static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) + static_cast<std::size_t>(x)) * 4;
}

glm::u8vec4 RgbaImage::At(int x, int y) const {
    const std::size_t i = Offset(x, y);
    return {pixels_[i], pixels_[i + 1], pixels_[i + 2], pixels_[i + 3]};
}

void RgbaImage::Set(int x, int y, glm::u8vec4 colour) {
    const std::size_t i = Offset(x, y);
    pixels_[i] = colour.r;
    pixels_[i + 1] = colour.g;
    pixels_[i + 2] = colour.b;
    pixels_[i + 3] = colour.a;
}

void RgbaImage::Plot(int x, int y, glm::u8vec4 colour) {
    if (x >= 0 && y >= 0 && x < width_ && y < height_) {
        Set(x, y, colour);
    }
}

void RgbaImage::FlipVertically() {
    const std::size_t rowBytes = static_cast<std::size_t>(width_) * 4;
    for (int top = 0, bottom = height_ - 1; top < bottom; ++top, --bottom) {
        std::swap_ranges(pixels_.begin() + static_cast<std::ptrdiff_t>(top * rowBytes),
                         pixels_.begin() + static_cast<std::ptrdiff_t>((top + 1) * rowBytes),
                         pixels_.begin() + static_cast<std::ptrdiff_t>(bottom * rowBytes));
    }
}

}  // namespace engine
