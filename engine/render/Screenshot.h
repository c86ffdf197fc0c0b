#pragma once

#include <filesystem>

#include "engine/render/RgbaImage.h"

namespace engine {

class Renderer;

// Frames as images and PNG files.
class Screenshot {
public:
    // The frame the renderer just drew, top row first; take it after RenderFrame and before
    // the window swaps. Empty from a headless renderer.
    static RgbaImage Capture(Renderer& renderer);
    // Writes an RGBA PNG, creating missing folders; throws std::runtime_error when the image is
    // empty or the file cannot be written.
    static void SavePng(const RgbaImage& image, const std::filesystem::path& path);
};

}  // namespace engine
