#pragma once

// One tab of a shop's tab bar: a button that selects it and the page it shows while selected.

#include <functional>

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace engine

class ShopTabGroupItem : public engine::Component {
public:
    engine::Ref<engine::Button> button;
    engine::Ref<engine::GameObject> targetObject;
    engine::Ref<engine::Image> bgImg;
    glm::vec4 bgSelectedColor{1.f};
    glm::vec4 bgDeselectedColor{1.f};
    engine::Ref<engine::Image> icon;
    glm::vec4 iconSelectedColor{1.f};
    glm::vec4 iconDeselectedColor{1.f};
    engine::Ref<engine::Text> itemTitleText;
    glm::vec4 titleSelectedColor{1.f};
    glm::vec4 titleDeselectedColor{1.f};
    int indexTab = 0;
    std::function<void(int)> onTabChanged;

    void Awake() override;

    void Init(int index, std::function<void(int)> tabChanged);
    // The look of the state; the page is active only while selected.
    void SetSelected(bool selected);

private:
    void OnClick();
};
