#pragma once

#include <string>
#include <vector>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/framework/uimanager/IPopup.h"
#include "game/ui/openblindbox/BlindBoxSummaryContainer.h"
#include "game/ui/openblindbox/BlindBoxTapToIncreaseBtn.h"
#include "game/ui/openblindbox/BlindBoxTopMaskIcon.h"
#include "game/ui/openblindbox/ChangeBlindBoxSkinSprite.h"
#include "game/world/carton/IBlindBoxCarton.h"

// The blind-box screen: opens the carried carton's blind boxes one at a time, each after the tap
// gauge (or at once with fast open), or all at once with skip. Each opened blind box becomes the
// product drawn for it, in the carton and in its pack record; the summary then lists what they held.
// It can be closed once every blind box is open.
class OpenBlindBoxPopUp : public engine::Component, public Vantor::UIManager::Runtime::IPopup {
public:
    static constexpr const char* OpenText = "Open {0}/{1}";
    static constexpr const char* ProSound = "box_open_pro";
    static constexpr const char* NormalSound = "box_open_normal";
    static constexpr const char* CloseSound = "sfx_ui_click";
    static constexpr float StartScale = 1.4f;
    static constexpr float SettleScale = 0.9f;
    static constexpr float ScaleSeconds = 0.5f;
    static constexpr float FadeSeconds = 0.2f;
    static constexpr float WhitenSeconds = 0.2f;

    engine::Ref<engine::Button> openBtn;
    engine::Ref<engine::Text> openBtnText;
    engine::Ref<engine::Button> skipBtn;
    engine::Ref<engine::Button> fastOpenBtn;
    engine::Ref<engine::GameObject> fastOpenEnableIcon;
    engine::Ref<engine::GameObject> fastOpenDisableIcon;
    engine::Ref<engine::Button> closeBtn;
    engine::Ref<BlindBoxTapToIncreaseBtn> fullScreenTapBtn;
    engine::Ref<ChangeBlindBoxSkinSprite> blindBoxSpriteSelector;
    engine::Ref<engine::SkeletonAnimation> skeletonGraphic;
    std::vector<engine::Ref<BlindBoxTopMaskIcon>> topMaskIcons;
    engine::Ref<engine::Canvas> openedCanvas;
    engine::Ref<engine::CanvasGroup> openedCanvasGroup;
    engine::Ref<engine::Image> openIcon;
    engine::Ref<BlindBoxSummaryContainer> summary;

    engine::Ref<IBlindBoxCarton> targetCartonBox;
    bool interactable = false;
    int totalToOpen = 0;
    int currentOpenIndex = 0;

    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;

    // Called once the screen is on top of the popup stack. A carton without unopened blind boxes
    // is only remembered.
    void SetTargetCartonBox(engine::Ref<IBlindBoxCarton> box);

    void OnClickOpen();
    void OnClickSkip();
    void OnClickFastOpen();
    void OnClickClose();

private:
    std::vector<IBlindBox*> Unopened() const;
    void ShowOpenText();
    void ShowFastOpenIcons(bool on);
    void SetShown(const engine::Ref<engine::Button>& button, bool shown);
    void SetGraphicShown(bool shown);
    void SetOpenedCanvasShown(bool shown);
    void ResetTopIcons();
    void PlayReveal(int index, std::string icon, int additional);
    void CheckRemaining();

    engine::Tween reveal;
    engine::Tween summaryShow;
};
