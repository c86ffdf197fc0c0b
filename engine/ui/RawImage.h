#pragma once

#include <string>

#include "engine/ui/Graphic.h"

namespace engine {

// A texture by key, showing the part of it in `uvRect` (texture space, (0, 0) at the lower-left).
class RawImage final : public Graphic {
public:
    const std::string& Texture() const { return texture_; }
    void SetTexture(std::string key) { texture_ = std::move(key); }
    const UiRect& UvRect() const { return uvRect_; }
    void SetUvRect(const UiRect& uv) { uvRect_ = uv; }

    void Paint(UiPainter& painter, const UiPaintArgs& args) const override;

private:
    std::string texture_;
    UiRect uvRect_{0.f, 0.f, 1.f, 1.f};
};

}  // namespace engine
