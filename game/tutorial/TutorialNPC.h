#pragma once

// The assistant's speech panel inside a tutorial panel: it slides in from the side with its text
// and back out.

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"

namespace engine {
class GameObject;
class RectTransform;
class Text;
}  // namespace engine

class TutorialNPC : public engine::Component {
public:
    engine::Ref<engine::GameObject> npcObject;
    engine::Ref<engine::RectTransform> npc;
    engine::Ref<engine::Text> descriptionText;
    // The horizontal anchored position when shown, and the offset from it off screen.
    float originPositionX = 0.f;
    float deltaMoveX = 0.f;

    // Ends any slide at once, then slides in from off screen with the text (0.5 s, out-back).
    engine::Tween Show(const std::string& text);
    // Ends any slide at once, then slides out (0.4 s, in-back) and hides the panel at the end.
    engine::Tween Hide();
    void ChangeDescription(const std::string& text);

    void OnDestroy() override;
};
