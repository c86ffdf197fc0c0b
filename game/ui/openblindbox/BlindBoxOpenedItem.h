#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

// One row of the blind-box summary: a drawn product's icon and name, and whether it earned more than
// the blind box cost.
class BlindBoxOpenedItem : public engine::Component {
public:
    static constexpr float SlideFrom = 150.f;
    static constexpr float RowDelay = 0.06f;
    static constexpr float SlideSeconds = 0.6f;
    static constexpr float FadeSeconds = 0.3f;

    engine::Ref<engine::RectTransform> container;
    engine::Ref<engine::CanvasGroup> containerCanvasGroup;
    engine::Ref<engine::Image> iconImg;
    engine::Ref<engine::Text> nameText;
    engine::Ref<engine::Image> profitImg;
    std::string positiveIcon;
    std::string negativeIcon;
    // -1 while the row is empty.
    int indexVisual = -1;

    void ResetState() { indexVisual = -1; }
    void SetData(int index, const std::string& icon, const std::string& name, float profit);
    // An empty row hides itself at once (an empty tween); a used row slides in from the right.
    engine::Tween PlayShow();
};
