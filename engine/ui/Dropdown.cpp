#include "engine/ui/Dropdown.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace engine {

void Dropdown::ClearOptions() {
    options_.clear();
    value_ = -1;
    RefreshCaption();
}

void Dropdown::AddOptions(const std::vector<std::string>& options) {
    options_.insert(options_.end(), options.begin(), options.end());
    if (value_ < 0 && !options_.empty()) {
        value_ = 0;
    }
    RefreshCaption();
}

void Dropdown::Set(int value, bool notify) {
    const int clamped = options_.empty() ? -1 : std::clamp(value, 0, static_cast<int>(options_.size()) - 1);
    if (clamped == value_) {
        return;
    }
    value_ = clamped;
    RefreshCaption();
    if (notify) {
        onValueChanged.Invoke(value_);
    }
}

void Dropdown::SetCaptionText(Text* caption) {
    caption_ = caption;
    RefreshCaption();
}

void Dropdown::SetTemplate(RectTransform* list) {
    template_ = list;
    if (list) {
        list->GetGameObject().SetActive(false);
    }
}

void Dropdown::RefreshCaption() {
    if (Text* caption = caption_.Get()) {
        caption->SetText(value_ < 0 ? std::string() : options_[static_cast<std::size_t>(value_)]);
    }
}

bool Dropdown::IsExpanded() const {
    const RectTransform* list = template_.Get();
    return list && list->GetGameObject().ActiveSelf();
}

void Dropdown::Show() {
    RectTransform* list = template_.Get();
    if (!list || IsExpanded()) {
        return;
    }
    // The rows are made afresh, so they always match the options.
    const std::vector<Transform*> rows = list->GetTransform().Children();
    for (Transform* child : rows) {
        Object::DestroyImmediate(&child->GetGameObject());
    }
    list->SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical, style_.height * options_.size());
    for (std::size_t i = 0; i < options_.size(); ++i) {
        auto* row =
            GameObject::Create("Item " + std::to_string(i) + ": " + options_[i], &list->GetTransform());
        auto* rect = row->AddComponent<RectTransform>();
        rect->SetAnchors({0.f, 1.f}, {1.f, 1.f});
        rect->SetPivot({0.5f, 1.f});
        rect->SetAnchoredPosition({0.f, -style_.height * static_cast<float>(i)});
        rect->SetSizeDelta({0.f, style_.height});
        row->AddComponent<Image>()->SetColor(static_cast<int>(i) == value_ ? style_.selectedBackground
                                                                           : style_.background);
        auto* label = GameObject::Create("Label", &row->GetTransform());
        auto* labelRect = label->AddComponent<RectTransform>();
        labelRect->SetAnchors({0.f, 0.f}, {1.f, 1.f});
        labelRect->SetSizeDelta({-32.f, 0.f});
        auto* text = label->AddComponent<Text>();
        text->SetText(options_[i]);
        text->SetFontSize(style_.fontSize);
        text->SetColor(style_.textColor);
        text->SetAlignment(TextAnchor::MiddleLeft);
        text->SetRaycastTarget(false);
        const int index = static_cast<int>(i);
        row->AddComponent<Button>()->onClick.AddListener([self = Ref<Dropdown>(this), index] {
            if (Dropdown* dropdown = self.Get()) {
                dropdown->SetValue(index);
                dropdown->Hide();
            }
        });
    }
    list->GetGameObject().SetActive(true);
}

void Dropdown::Hide() {
    if (RectTransform* list = template_.Get()) {
        list->GetGameObject().SetActive(false);
    }
}

void Dropdown::OnPointerClick(PointerEventData&) {
    if (!IsInteractable()) {
        return;
    }
    if (IsExpanded()) {
        Hide();
    } else {
        Show();
    }
}

}  // namespace engine
