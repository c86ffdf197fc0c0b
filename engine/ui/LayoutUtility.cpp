#include "engine/ui/LayoutUtility.h"

#include <algorithm>

#include "engine/ui/ILayoutElement.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectTransform.h"

namespace engine {
namespace {

enum class Which { Min, Preferred, Flexible };

// LayoutElement and ILayoutElement name their sizes alike.
template <class Source>
float Pick(const Source& source, int axis, Which which) {
    switch (which) {
        case Which::Min:
            return axis == 0 ? source.MinWidth() : source.MinHeight();
        case Which::Preferred:
            return axis == 0 ? source.PreferredWidth() : source.PreferredHeight();
        case Which::Flexible:
            return axis == 0 ? source.FlexibleWidth() : source.FlexibleHeight();
    }
    return 0.f;
}

float Query(const RectTransform& rect, int axis, Which which) {
    const ObjectUiComponents& parts = rect.UiComponents();
    if (parts.layoutElement) {
        if (const float set = Pick(*parts.layoutElement, axis, which); set >= 0.f) {
            return set;
        }
    }
    float value = 0.f;
    for (const ILayoutElement* source : parts.layoutSources) {
        value = std::max(value, Pick(*source, axis, which));
    }
    return value;
}

}  // namespace

float LayoutUtility::GetMinSize(const RectTransform& rect, int axis) {
    return Query(rect, axis, Which::Min);
}

float LayoutUtility::GetPreferredSize(const RectTransform& rect, int axis) {
    return std::max(Query(rect, axis, Which::Min), Query(rect, axis, Which::Preferred));
}

float LayoutUtility::GetFlexibleSize(const RectTransform& rect, int axis) {
    return Query(rect, axis, Which::Flexible);
}

bool LayoutUtility::IgnoresLayout(const RectTransform& rect) {
    const LayoutElement* element = rect.UiComponents().layoutElement;
    return element && element->IgnoreLayout();
}

}  // namespace engine
