#include "engine/ui/InputField.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "engine/ui/Utf8.h"

namespace engine {

void InputField::SetCharacterLimit(int limit) {
    characterLimit_ = std::max(limit, 0);
    Set(text_, true);
}

void InputField::SetTextComponent(Text* text) {
    textComponent_ = text;
    if (text) {
        text->SetRichText(false);  // what the player types is shown as typed
    }
    UpdateLabel();
}

void InputField::SetPlaceholder(Graphic* placeholder) {
    placeholder_ = placeholder;
    UpdateLabel();
}

std::string InputField::Limited(std::string text) const {
    if (characterLimit_ > 0) {
        text.resize(utf8::Prefix(text, static_cast<std::size_t>(characterLimit_)).size());
    }
    return text;
}

void InputField::Set(std::string text, bool notify) {
    text = Limited(std::move(text));
    if (text == text_) {
        return;
    }
    text_ = std::move(text);
    UpdateLabel();
    if (notify) {
        onValueChanged.Invoke(text_);
    }
}

void InputField::ActivateInputField() {
    if (focused_ || !IsActiveAndEnabled() || !IsInteractable()) {
        return;
    }
    focused_ = true;
    textBeforeEdit_ = text_;
    UpdateLabel();
    EventSystem::Current().SetSelectedGameObject(&GetGameObject());
}

void InputField::DeactivateInputField() {
    if (!focused_) {
        return;
    }
    focused_ = false;
    UpdateLabel();
    EventSystem& events = EventSystem::Current();
    if (events.CurrentSelectedGameObject() == &GetGameObject()) {
        events.SetSelectedGameObject(nullptr);
    }
    onEndEdit.Invoke(text_);
}

void InputField::ProcessText(std::string_view utf8) {
    if (!focused_ || !IsInteractable()) {
        return;
    }
    std::string typed;
    for (std::size_t offset = 0; offset < utf8.size();) {
        const std::size_t start = offset;
        const char32_t code = utf8::Next(utf8, offset);
        if (code >= 0x20 && code != 0x7F) {  // a one-line field takes no control characters
            typed.append(utf8.substr(start, offset - start));
        }
    }
    Set(text_ + typed, true);
}

void InputField::ProcessKey(UiKey key) {
    if (!focused_) {
        return;
    }
    switch (key) {
        case UiKey::Backspace: {
            std::string shorter = text_;
            utf8::PopBack(shorter);
            Set(std::move(shorter), true);
            break;
        }
        case UiKey::Enter:
            DeactivateInputField();
            break;
        case UiKey::Escape:
            Set(textBeforeEdit_, true);
            DeactivateInputField();
            break;
    }
}

void InputField::OnUiDisable() {
    Selectable::OnUiDisable();
    focused_ = false;
    if (Text* text = textComponent_.Get()) {
        text->SetCaretVisible(false);
    }
}

void InputField::UpdateLabel() {
    if (Text* text = textComponent_.Get()) {
        text->SetText(text_);
        text->SetCaretVisible(focused_);
    }
    if (Graphic* placeholder = placeholder_.Get()) {
        placeholder->SetEnabled(text_.empty());
    }
}

}  // namespace engine
