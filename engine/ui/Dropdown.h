#pragma once

#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Ref.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace engine {

class RectTransform;
class Text;

// A choice of one option from a list. A click opens its list (the template object, hidden while
// closed), which gets one row per option; clicking a row selects it and closes the list. The caption
// text shows the selected option.
class Dropdown : public Selectable, public IPointerClickHandler {
public:
    // How the rows of the list look, in the canvas's reference pixels.
    struct ItemStyle {
        float height = 56.f;
        float fontSize = 28.f;
        glm::vec4 background{1.f};
        glm::vec4 selectedBackground{0.85f, 0.9f, 1.f, 1.f};
        glm::vec4 textColor{0.f, 0.f, 0.f, 1.f};
    };

    const std::vector<std::string>& Options() const { return options_; }
    void ClearOptions();
    // Selects the first option when the list was empty.
    void AddOptions(const std::vector<std::string>& options);

    // -1 while there are no options.
    int Value() const { return value_; }
    // Clamped to the options; notifies only on a change.
    void SetValue(int value) { Set(value, true); }
    void SetValueWithoutNotify(int value) { Set(value, false); }

    void SetCaptionText(Text* caption);
    void SetTemplate(RectTransform* list);
    RectTransform* Template() const { return template_.Get(); }
    void SetItemStyle(const ItemStyle& style) { style_ = style; }

    bool IsExpanded() const;
    void Show();
    void Hide();

    UiEvent<int> onValueChanged;

    void OnPointerClick(PointerEventData& eventData) override;

private:
    void Set(int value, bool notify);
    void RefreshCaption();

    std::vector<std::string> options_;
    int value_ = -1;
    Ref<Text> caption_;
    Ref<RectTransform> template_;
    ItemStyle style_;
};

}  // namespace engine
