#include <string>
#include <vector>

#include "UiTestWorld.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"

namespace {

using engine::InputField;
using engine::UiKey;

class InputFieldTest : public testing_support::UiTestWorld {
protected:
    InputFieldTest() {
        engine::Canvas* canvas = MakeCanvas("Canvas");
        Make<engine::Image>("Elsewhere", canvas, {0.f, 200.f});
        auto* box = Make<engine::Image>("NameField", canvas, glm::vec2(0.f), {300.f, 50.f});
        field = box->GetGameObject().AddComponent<InputField>();
        label = Make<engine::Text>("Label", box, glm::vec2(0.f), {280.f, 40.f});
        placeholder = Make<engine::Text>("Placeholder", box, glm::vec2(0.f), {280.f, 40.f});
        placeholder->SetText("Enter a name");
        field->SetTextComponent(label);
        field->SetPlaceholder(placeholder);
        field->SetCharacterLimit(8);
        field->onEndEdit.AddListener([this](const std::string& text) { ended.push_back(text); });
    }

    InputField* field = nullptr;
    engine::Text* label = nullptr;
    engine::Text* placeholder = nullptr;
    std::vector<std::string> ended;
};

TEST_F(InputFieldTest, TypedMarkupShowsAsTypedUpToTheLimit) {
    EXPECT_TRUE(placeholder->Enabled());
    Click({400.f, 300.f});
    ASSERT_TRUE(field->IsFocused());
    EXPECT_TRUE(label->CaretVisible());

    Events().InputText("<b>Bob</b>!");
    EXPECT_EQ(field->GetText(), "<b>Bob</");
    EXPECT_EQ(label->Layout().VisibleText(), "<b>Bob</");
    EXPECT_FALSE(placeholder->Enabled());

    Events().InputKey(UiKey::Enter);
    EXPECT_FALSE(field->IsFocused());
    EXPECT_FALSE(label->CaretVisible());
    EXPECT_EQ(ended, (std::vector<std::string>{"<b>Bob</"}));
    Events().InputText("more");  // nothing is selected now
    EXPECT_EQ(field->GetText(), "<b>Bob</");
}

TEST_F(InputFieldTest, BackspaceEscapeAndLeavingEndTheEdit) {
    field->SetText("Zoé");
    Click({400.f, 300.f});
    Events().InputKey(UiKey::Backspace);
    EXPECT_EQ(field->GetText(), "Zo");
    Events().InputText("e\n\t");  // control characters are dropped
    EXPECT_EQ(field->GetText(), "Zoe");
    Events().InputKey(UiKey::Escape);
    EXPECT_EQ(field->GetText(), "Zoé");
    EXPECT_EQ(ended, (std::vector<std::string>{"Zoé"}));

    Click({400.f, 300.f});
    Events().InputText("!");
    Click({400.f, 500.f});  // pressing anything else ends editing
    EXPECT_FALSE(field->IsFocused());
    EXPECT_EQ(ended, (std::vector<std::string>{"Zoé", "Zoé!"}));

    field->SetInteractable(false);
    Click({400.f, 300.f});
    EXPECT_FALSE(field->IsFocused());
}

}  // namespace
