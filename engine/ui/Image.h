#pragma once

#include <string>
#include <vector>

#include "engine/ui/Graphic.h"

namespace engine {

// A sprite (a key the renderer's texture lookup resolves) or, without one, a plain rectangle, which
// may have rounded corners. Filled images show a part of themselves by fill amount:
//   Horizontal  from the left (origin 0) or the right (1)
//   Vertical    from the bottom (0) or the top (1)
//   Radial360   a sweep around the centre from the bottom (0), right (1), top (2) or left (3),
//               clockwise or not, clipped to the rect
class Image : public Graphic {
public:
    enum class Type { Simple, Filled };
    enum class FillMethod { Horizontal, Vertical, Radial360 };

    const std::string& Sprite() const { return sprite_; }
    void SetSprite(std::string key) { sprite_ = std::move(key); }
    Type GetType() const { return type_; }
    void SetType(Type type) { type_ = type; }
    FillMethod GetFillMethod() const { return fillMethod_; }
    void SetFillMethod(FillMethod method) { fillMethod_ = method; }
    float FillAmount() const { return fillAmount_; }
    void SetFillAmount(float amount);
    int FillOrigin() const { return fillOrigin_; }
    void SetFillOrigin(int origin) { fillOrigin_ = origin; }
    bool FillClockwise() const { return fillClockwise_; }
    void SetFillClockwise(bool clockwise) { fillClockwise_ = clockwise; }
    float CornerRadius() const { return cornerRadius_; }
    void SetCornerRadius(float radius) { cornerRadius_ = radius; }

    // The radial fill's outline for a rect: the centre, then the boundary points along the sweep.
    static void RadialFillOutline(const UiRect& rect, float amount, int origin, bool clockwise,
                                  std::vector<glm::vec2>& points);

    void Paint(UiPainter& painter, const UiPaintArgs& args) const override;

private:
    std::string sprite_;
    Type type_ = Type::Simple;
    FillMethod fillMethod_ = FillMethod::Radial360;
    float fillAmount_ = 1.f;
    int fillOrigin_ = 0;
    bool fillClockwise_ = true;
    float cornerRadius_ = 0.f;
    mutable std::vector<glm::vec2> points_;
    mutable std::vector<glm::vec2> uvs_;
};

}  // namespace engine
