#include "engine/render/Screenshot.h"

#include <stdexcept>

#include <stb_image_write.h>

#include "engine/render/Renderer.h"

namespace engine {

RgbaImage Screenshot::Capture(Renderer& renderer) {
    return renderer.ReadPixels();
}

void Screenshot::SavePng(const RgbaImage& image, const std::filesystem::path& path) {
    if (image.Empty()) {
        throw std::runtime_error("Screenshot: nothing to save to " + path.string());
    }
    if (path.has_parent_path()) {
        std::filesystem::create_directories(path.parent_path());
    }
    if (stbi_write_png(path.c_str(), image.Width(), image.Height(), 4, image.Data(), image.Width() * 4) ==
        0) {
        throw std::runtime_error("Screenshot: could not write " + path.string());
    }
}

}  // namespace engine
