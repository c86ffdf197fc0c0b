#pragma once

// The hiring screen of one candidate cashier: its name and a salary slider over the hiring tiers.
// The salary is paid once in cash with the tier's energy, or a tier that asks for an ad is paid by
// a watched ad alone. A hire saves the cashier, sends it to the first free counter and the other
// candidates away; a hire is refused, with nothing taken, while no counter is free.

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/framework/uimanager/IPopup.h"
#include "game/ui/pricetag/PriceTagInfo.h"
#include "game/utility/IParamPopup.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace engine
class AutoCashier;
class HiringPriceSetter;

class HiringStaffPopup : public engine::Component,
                         public Vantor::UIManager::Runtime::IPopup,
                         public IParamPopup<engine::Ref<AutoCashier>> {
public:
    static constexpr const char* kClickSound = "sfx_ui_click";
    static constexpr const char* kHiredSound = "set_price_complete";
    static constexpr const char* kNotEnoughEnergy = "You do not have enough energy!";
    static constexpr const char* kNotEnoughCash = "You do not have enough cash!";
    static constexpr const char* kNoAds = "No Ads available!";
    static constexpr const char* kNoFreeCounter = "No free checkout counter!";
    // The hiring screen's own tier table in the catalogue.
    static constexpr const char* kHiringTiersAssetKey = "HiringPriceTagInfoSO";
    // Gameplay booster ids of the analytics events.
    static constexpr int kBoosterHireStaff = 2;
    static constexpr int kBoosterHireStaffEnergy = 3;
    static constexpr int kBoosterHireStaffAds = 7;

    engine::Ref<engine::Text> staffName;
    engine::Ref<engine::Image> StaffIcon;
    engine::Ref<engine::Text> salaryText;
    engine::Ref<engine::Text> energyCostText;
    engine::Ref<HiringPriceSetter> priceSetter;
    engine::Ref<engine::Button> closeBtn;
    engine::Ref<engine::Button> hireBtn;
    engine::Ref<engine::Button> rejectBtn;
    engine::Ref<engine::GameObject> energyRequirementObject;
    engine::Ref<engine::GameObject> adsRequirementObject;
    float hiringCost = 0.f;
    PriceTagInfo hiringCostInfo;

    engine::Ref<AutoCashier> Model() const override { return model; }
    void SetModel(engine::Ref<AutoCashier> candidate) override { model = std::move(candidate); }

    // Hides the decoration shop's button while the screen is open.
    void PreSetUp();
    // Opens the screen for the candidate, as a tap on it does; false when the scene has no screen.
    static bool ShowFor(AutoCashier& candidate);

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnValueChange(float salary, const PriceTagInfo& tier);
    void RefreshTexts();
    void OnHire();
    void HireWithEnergy();
    void HireWithAds();
    void Hire();
    void OnReject();
    void OnClose();

    engine::Ref<AutoCashier> model;
};
