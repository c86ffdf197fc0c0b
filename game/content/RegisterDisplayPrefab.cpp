/*
 * Builds the till out of boxes and text quads and returns the PaymentPC that holds its four
 * screens. Each screen is an object at the display's origin with its text lines as children, so
 * all four share the same space and only one should show at a time. The helpers stack up: Shape
 * gives an object a mesh and a material, Label adds text to such a quad, and Line and
 * CaptionedLine place labels across the screen. The lines that change during a payment are stored
 * in their screen's fields, while fixed wording is simply left in the tree.
 */
#include "game/content/RegisterDisplayPrefab.h"

#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/math/MathUtil.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Meshes.h"
#include "game/ui/register/PCScreens.h"
#include "game/ui/register/PaymentPC.h"
#include "game/ui/register/WorldLabel.h"

namespace {

using engine::GameObject;

constexpr glm::vec2 kScreenSize{0.35f, 0.25f};
// The display leans back toward the camera behind the counter.
constexpr float kTilt = 35.f;
constexpr glm::u8vec4 kPanel{31, 42, 68, 255};
constexpr glm::u8vec4 kHeader{47, 111, 219, 255};
constexpr float kLineWidth = kScreenSize.x * 0.92f;
constexpr glm::vec2 kCaptionSize{0.1f, 0.04f};
constexpr float kCaptionGap = 0.006f;
// The bezel's colour, so a caption reads as printed beside its line.
constexpr glm::u8vec4 kCaptionPlate{31, 33, 41, 255};

// Each call creates a material of its own, so recolouring one shape does not affect another.
engine::MeshRenderer* Shape(GameObject& object, std::shared_ptr<const engine::Mesh> mesh,
                            const glm::vec4& colour, const std::string& name) {
    auto* renderer = object.AddComponent<engine::MeshRenderer>();
    renderer->SetMesh(std::move(mesh));
    auto material = engine::Material::Create(name);
    material->SetColor(colour);
    renderer->SetSharedMaterial(material);
    return renderer;
}

engine::Ref<WorldLabel> Label(GameObject& parent, const std::string& name, const glm::vec3& at,
                              const glm::vec2& size, const std::string& text, glm::u8vec4 colour) {
    auto* object = GameObject::Create(name, &parent.GetTransform());
    object->GetTransform().SetLocalPosition(at);
    auto* label = object->AddComponent<WorldLabel>();
    // The quad's material is white, and the label's colour goes to the WorldLabel instead.
    label->quad = Shape(*object, engine::Meshes::Quad(size), glm::vec4(1.f), name);
    // The aspect has to match the quad, or the text would look stretched: a line of 0.322 by 0.1
    // gives 3.22.
    label->aspect = size.x / size.y;
    label->SetColour(colour);
    label->SetText(text);
    return engine::Ref<WorldLabel>(label);
}

// A line of text `height` high across the screen, centred `y` above the screen's middle.
engine::Ref<WorldLabel> Line(GameObject& screen, const std::string& name, float y, float height,
                             const std::string& text, glm::u8vec4 colour = kPanel) {
    // The bezel's front face is at z = 0.012 - 0.01 = 0.002, so text at -0.002 floats 0.004 in
    // front of it on the viewer's side. A larger z could sink the text into the bezel.
    return Label(screen, name, {0.f, y, -0.002f}, {kLineWidth, height}, text, colour);
}

// A line whose caption stands at its left in small letters on the bezel's colour. The caption is
// on the line's object, so it shows and hides with it.
engine::Ref<WorldLabel> CaptionedLine(GameObject& screen, const std::string& name, float y, float height,
                                      const std::string& caption, const std::string& text,
                                      glm::u8vec4 colour = kPanel) {
    // The value gets what the caption and the gap leave: 0.322 - 0.1 - 0.006 = 0.216. Shifting it
    // right by (0.322 - 0.216) / 2 = 0.053 puts its right edge at 0.161, level with that of a
    // full-width line.
    const float width = kLineWidth - kCaptionSize.x - kCaptionGap;
    auto line = Label(screen, name, {(kLineWidth - width) * 0.5f, y, -0.002f}, {width, height}, text, colour);
    // This offset is from the value's centre, not the screen's: -0.158 - 0.006 = -0.164, or -0.111
    // on the screen. The caption therefore spans -0.161 to -0.061, and the value begins 0.006
    // further on, at -0.055.
    Label(line->GetGameObject(), name + "Caption", {-(width + kCaptionSize.x) * 0.5f - kCaptionGap, 0.f, 0.f},
          kCaptionSize, caption, kCaptionPlate);
    return line;
}

template <class Screen>
Screen* MakeScreen(GameObject& display, const std::string& name) {
    // No offset is set, so the screen's middle is the display's origin and line heights can be
    // given from there.
    auto* object = GameObject::Create(name, &display.GetTransform());
    return object->AddComponent<Screen>();
}

}  // namespace

PaymentPC* BuildRegisterDisplay(GameObject& registerPoint) {
    auto* till = GameObject::Create("TillBody", &registerPoint.GetTransform());
    // The parts stack from the register point's origin: the till fills heights 0 to 0.1, and the
    // stand goes on from 0.1 to 0.24, behind the display centred at 0.32.
    till->GetTransform().SetLocalPosition({0.f, 0.05f, 0.f});
    Shape(*till, engine::Meshes::Box({0.3f, 0.1f, 0.22f}), {0.2f, 0.22f, 0.26f, 1.f}, "Till");
    auto* stand = GameObject::Create("Stand", &registerPoint.GetTransform());
    stand->GetTransform().SetLocalPosition({0.f, 0.17f, 0.03f});
    Shape(*stand, engine::Meshes::Box({0.04f, 0.14f, 0.04f}), {0.2f, 0.22f, 0.26f, 1.f}, "TillStand");

    auto* display = GameObject::Create("Display", &registerPoint.GetTransform());
    display->GetTransform().SetLocalPosition({0.f, 0.32f, 0.f});
    display->GetTransform().SetLocalRotation(engine::math::Euler({kTilt, 0.f, 0.f}));
    auto* bezel = GameObject::Create("Bezel", &display->GetTransform());
    bezel->GetTransform().SetLocalPosition({0.f, 0.f, 0.012f});
    // The bezel is 0.03 larger than the screen each way, which leaves a frame of 0.015 on every
    // side.
    Shape(*bezel, engine::Meshes::Box({kScreenSize.x + 0.03f, kScreenSize.y + 0.03f, 0.02f}),
          {0.12f, 0.13f, 0.16f, 1.f}, "RegisterBezel");

    auto* idle = MakeScreen<IdleScreenOnPC>(*display, "IdleScreen");
    Line(idle->GetGameObject(), "Welcome", 0.f, 0.1f, "WELCOME", kHeader);

    auto* change = MakeScreen<CashPaymentScreenOnPC>(*display, "ChangeScreen");
    GameObject& changeObject = change->GetGameObject();
    // Four rows of height 0.05 at steps of 0.06 leave gaps of 0.01 and reach 0.115 from the
    // middle, just inside the screen's half height of 0.125. A fifth row would need smaller ones.
    change->givenAmountText = CaptionedLine(changeObject, "Given", 0.09f, 0.05f, "CASH", "$0.00");
    change->totalPriceText = CaptionedLine(changeObject, "Total", 0.03f, 0.05f, "TOTAL", "$0.00");
    change->changeRequiredAmountText =
        CaptionedLine(changeObject, "ChangeDue", -0.03f, 0.05f, "CHANGE", "$0", kHeader);
    change->currentCashText = CaptionedLine(changeObject, "ChangeGiven", -0.09f, 0.05f, "GIVEN", "$0");

    auto* card = MakeScreen<ATMPaymenScreenOnPC>(*display, "ATMScreen");
    card->requiredAmountText =
        CaptionedLine(card->GetGameObject(), "Required", 0.05f, 0.08f, "AMOUNT", "$0.00", kHeader);
    card->amountText = CaptionedLine(card->GetGameObject(), "Typed", -0.05f, 0.08f, "TYPED", "$0");

    auto* total = MakeScreen<TotalScreenOnPC>(*display, "TotalScreen");
    total->totalText = Line(total->GetGameObject(), "Amount", -0.04f, 0.12f, "$0.00");
    // The heading above the total is the total line's caption.
    Label(total->totalText->GetGameObject(), "Caption", {0.f, 0.11f, 0.f}, {kLineWidth, 0.07f}, "TOTAL",
          kHeader);

    auto* pc = registerPoint.AddComponent<PaymentPC>();
    // The list runs idle, change, card, total; keep the order in step with whatever reads it by
    // position.
    pc->screens = {idle, change, card, total};
    // Idle is the one screen left active, so the register starts on its welcome line.
    change->SetActive(false);
    card->SetActive(false);
    total->SetActive(false);
    return pc;
}
