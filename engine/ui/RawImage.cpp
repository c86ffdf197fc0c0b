#include "engine/ui/RawImage.h"

#include "engine/ui/UiPainter.h"

namespace engine {

void RawImage::Paint(UiPainter& painter, const UiPaintArgs& args) const {
    const glm::vec4 color = DrawColor(args.alpha);
    if (color.a > 0.f) {
        painter.DrawImage(args.rect, uvRect_, texture_, color);
    }
}

}  // namespace engine
