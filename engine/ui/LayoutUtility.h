#pragma once

namespace engine {

class RectTransform;

// What an object asks of its layout group, per axis (0 horizontal, 1 vertical): the largest value of
// its enabled layout elements, unless a LayoutElement sets it. Preferred is never below min.
class LayoutUtility {
public:
    static float GetMinSize(const RectTransform& rect, int axis);
    static float GetPreferredSize(const RectTransform& rect, int axis);
    static float GetFlexibleSize(const RectTransform& rect, int axis);
    static bool IgnoresLayout(const RectTransform& rect);
};

}  // namespace engine
