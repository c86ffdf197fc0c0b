#include "engine/ui/Image.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/ui/UiPainter.h"

namespace engine {
namespace {

constexpr float kDegrees = 3.14159265358979f / 180.f;

glm::vec2 BoundaryPoint(const UiRect& rect, float degrees) {
    const glm::vec2 half = rect.Size() * 0.5f;
    const glm::vec2 direction(std::cos(degrees * kDegrees), std::sin(degrees * kDegrees));
    float t = 1e30f;
    if (std::abs(direction.x) > 1e-6f) {
        t = std::min(t, half.x / std::abs(direction.x));
    }
    if (std::abs(direction.y) > 1e-6f) {
        t = std::min(t, half.y / std::abs(direction.y));
    }
    return rect.Center() + direction * t;
}

}  // namespace

void Image::SetFillAmount(float amount) {
    fillAmount_ = std::clamp(amount, 0.f, 1.f);
}

void Image::RadialFillOutline(const UiRect& rect, float amount, int origin, bool clockwise,
                              std::vector<glm::vec2>& points) {
    points.clear();
    const float start = -90.f + 90.f * static_cast<float>(((origin % 4) + 4) % 4);
    const float sweep = std::clamp(amount, 0.f, 1.f) * 360.f;
    const float direction = clockwise ? -1.f : 1.f;
    const glm::vec2 half = rect.Size() * 0.5f;

    // The corners the sweep passes, in the order it passes them.
    std::array<float, 4> passed{};
    std::size_t passedCount = 0;
    for (const glm::vec2 corner : {glm::vec2(half.x, half.y), glm::vec2(-half.x, half.y),
                                   glm::vec2(-half.x, -half.y), glm::vec2(half.x, -half.y)}) {
        const float angle = std::atan2(corner.y, corner.x) / kDegrees;
        const float along = std::fmod(direction * (angle - start) + 720.f, 360.f);
        if (along > 0.f && along < sweep) {
            passed[passedCount++] = along;
        }
    }
    for (std::size_t i = 1; i < passedCount; ++i) {  // at most four: insertion sort
        for (std::size_t j = i; j > 0 && passed[j - 1] > passed[j]; --j) {
            std::swap(passed[j - 1], passed[j]);
        }
    }

    points.push_back(rect.Center());
    points.push_back(BoundaryPoint(rect, start));
    for (std::size_t i = 0; i < passedCount; ++i) {
        points.push_back(BoundaryPoint(rect, start + direction * passed[i]));
    }
    points.push_back(BoundaryPoint(rect, start + direction * sweep));
}

void Image::Paint(UiPainter& painter, const UiPaintArgs& args) const {
    const glm::vec4 color = DrawColor(args.alpha);
    const UiRect& full = args.rect;
    if (color.a <= 0.f || full.width <= 0.f || full.height <= 0.f) {
        return;
    }
    UiRect rect = full;
    UiRect uv{0.f, 0.f, 1.f, 1.f};
    if (type_ == Type::Filled) {
        if (fillAmount_ <= 0.f) {
            return;
        }
        switch (fillMethod_) {
            case FillMethod::Horizontal:
            case FillMethod::Vertical: {
                const bool horizontal = fillMethod_ == FillMethod::Horizontal;
                float& size = horizontal ? rect.width : rect.height;
                size *= fillAmount_;
                (horizontal ? uv.width : uv.height) = fillAmount_;
                if (fillOrigin_ == 1) {  // from the far edge
                    (horizontal ? rect.x : rect.y) += (horizontal ? full.width : full.height) - size;
                    (horizontal ? uv.x : uv.y) = 1.f - fillAmount_;
                }
                break;
            }
            case FillMethod::Radial360:
                if (fillAmount_ < 1.f) {
                    RadialFillOutline(full, fillAmount_, fillOrigin_, fillClockwise_, points_);
                    uvs_.clear();
                    for (const glm::vec2& point : points_) {
                        uvs_.push_back((point - full.Min()) / full.Size());
                    }
                    painter.DrawFan(points_, uvs_, sprite_, color);
                    return;
                }
                break;
        }
    }
    if (sprite_.empty()) {
        painter.DrawRect(rect, color, cornerRadius_);
    } else {
        painter.DrawImage(rect, uv, sprite_, color);
    }
}

}  // namespace engine
