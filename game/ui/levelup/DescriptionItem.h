#pragma once

// One unlock line of the level-up screen: an icon beside a text.

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

class DescriptionItem : public engine::Component {
public:
    engine::Ref<engine::Text> descriptionText;
    engine::Ref<engine::Image> icon;

    // Shows the line; hides it when there is neither a sprite nor a text. The icon's object shows
    // only with a sprite (an empty key is none).
    void Init(const std::string& iconSpr, const std::string& description);
    void Deactive();
};
