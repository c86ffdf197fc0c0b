#pragma once

// The level-up screen: the new level and the unlock lines the level table gives for it, closed by
// OK. The screen is made once per scene and redraws itself each time it opens.

#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"
#include "game/framework/uimanager/IPopup.h"
#include "game/ui/levelup/DescriptionItem.h"
#include "game/ui/levelup/LevelUpDescription.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

class LevelUpPopUp : public engine::Component, public Vantor::UIManager::Runtime::IPopup {
public:
    static constexpr const char* kClickSound = "sfx_ui_click";

    engine::Ref<engine::Text> levelText;
    std::shared_ptr<const LevelUpDescription> levelDescription;
    std::vector<engine::Ref<DescriptionItem>> descriptionItems;
    engine::Ref<engine::Button> okBtn;

    int LevelToShow() const { return levelToShow; }
    void SetLevelToShow(int level) { levelToShow = level; }
    engine::Button* CloseBtn() const { return okBtn.Get(); }
    // Whether it shows or not; nullptr when the template has no lines.
    DescriptionItem* FirstDescription() const;

    // Sets the level on the scene's level-up screen and shows it; a screen already open starts
    // over on the new level. An empty tween, with the reason logged, when the scene cannot have
    // the screen.
    static engine::Tween ShowLevel(int level);

    void Awake() override;
    void OnEnable() override;

private:
    void OnOkClick();
    void DrawDescriptions();

    int levelToShow = 0;
};
