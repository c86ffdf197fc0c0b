#pragma once

#include <string>
#include <string_view>

#include "engine/core/Ref.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace engine {

class Graphic;
class Text;

// A one-line text box. Pressing it selects it and starts editing; typed text and keys arrive from the
// event system (fed by the input module). Enter ends editing, Escape ends it with the text it had
// before, and selecting anything else ends it too; each end calls onEndEdit. The text shows in the
// text component as typed (markup is not read), with a caret while editing; the placeholder shows
// while the text is empty. The character limit counts code points; 0 means none.
class InputField : public Selectable {
public:
    const std::string& GetText() const { return text_; }
    void SetText(std::string text) { Set(std::move(text), true); }
    void SetTextWithoutNotify(std::string text) { Set(std::move(text), false); }
    int CharacterLimit() const { return characterLimit_; }
    void SetCharacterLimit(int limit);
    Text* TextComponent() const { return textComponent_.Get(); }
    void SetTextComponent(Text* text);
    Graphic* Placeholder() const { return placeholder_.Get(); }
    void SetPlaceholder(Graphic* placeholder);
    bool IsFocused() const { return focused_; }

    void ActivateInputField();
    void DeactivateInputField();
    void ProcessText(std::string_view utf8);
    void ProcessKey(UiKey key);

    UiEvent<const std::string&> onValueChanged;
    UiEvent<const std::string&> onEndEdit;

    void OnSelect() override { ActivateInputField(); }
    void OnDeselect() override { DeactivateInputField(); }
    // Editing stops quietly: no onEndEdit while the object goes away.
    void OnUiDisable() override;

private:
    void Set(std::string text, bool notify);
    std::string Limited(std::string text) const;
    void UpdateLabel();

    Ref<Text> textComponent_;
    Ref<Graphic> placeholder_;
    std::string text_;
    std::string textBeforeEdit_;
    int characterLimit_ = 0;
    bool focused_ = false;
};

}  // namespace engine
