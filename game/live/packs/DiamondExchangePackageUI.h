#pragma once

// The shared part of the items that sell a currency for diamonds over a row of a pack table: the
// row, the jackpot look and the paid tap. Row has ID, Value (what is given) and Price (diamonds).

#include <cmath>
#include <optional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/text/NumberFormat.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/data/currency/Diamond.h"
#include "game/data/tables/Database.h"
#include "game/live/packs/IJackpotPackage.h"
#include "game/live/packs/JackpotUtility.h"
#include "game/live/packs/JackpotValueTag.h"
#include "game/ui/toast/ToastUtility.h"
#include "game/utility/EngineUtilityExtension.h"

template <class Table, class Row>
class DiamondExchangePackageUI : public engine::Component, public IJackpotPackage {
public:
    static constexpr const char* kNotEnoughDiamond = "Not enough diamond!";

    int packageID = 0;
    engine::Ref<engine::Button> button;
    engine::Ref<engine::Text> priceText;
    engine::Ref<engine::Text> valueText;
    engine::Ref<JackpotValueTag> jackpotDecor;
    engine::Ref<engine::Image> itemBg;
    std::string normalBg;
    std::string jackpotBg;
    engine::Ref<engine::Image> btnBg;
    std::string normalBtnBg;
    std::string jackpotBtnBg;
    // Found by Init; none hides the item.
    std::optional<Row> packItem;
    float jackpotValue = 1.f;

    void Init(float jackpotRdValue) override {
        jackpotValue = jackpotRdValue;
        const Table* table = Database::Get<Table>();
        const Row* row = table ? table->GetRowByID(packageID) : nullptr;
        if (!row) {
            packItem.reset();
            GetGameObject().SetActive(false);
            return;
        }
        packItem = *row;
        GetGameObject().SetActive(true);
        if (valueText) {
            valueText->SetText(ValueLabel(jackpotValue * static_cast<float>(row->Value)));
        }
        if (priceText) {
            priceText->SetText(engine::NumberFormat::Composite("{0}<sprite=0>", row->Price));
        }
        if (jackpotDecor) {
            jackpotDecor->Toggle(jackpotValue);
        }
        const bool jackpot = JackpotUtility::IsJackpotValue(jackpotValue);
        if (itemBg) {
            itemBg->SetSprite(jackpot ? jackpotBg : normalBg);
        }
        if (btnBg) {
            btnBg->SetSprite(jackpot ? jackpotBtnBg : normalBtnBg);
        }
    }

    void OnEnable() override {
        listener = EngineUtilityExtension::ListenClick(button, this, &DiamondExchangePackageUI::OnTap);
    }
    void OnDisable() override {
        if (button && listener) {
            button->onClick.RemoveListener(listener);
        }
        listener = 0;
    }

protected:
    // The amount the label shows, from the multiplied value.
    virtual std::string ValueLabel(float amount) const = 0;
    // Adds the whole amount to the currency and flies its effect from the button.
    virtual void Grant(int amount, const glm::vec3& from) = 0;

    // jackpot times Value, cut toward zero.
    int WholeAmount() const {
        return static_cast<int>(std::trunc(jackpotValue * static_cast<float>(packItem->Value)));
    }

private:
    void OnTap() {
        if (!packItem) {
            return;
        }
        if (Diamond::Value() < packItem->Price) {
            ToastUtility::ShowErrorToast(kNotEnoughDiamond);
            return;
        }
        Diamond::UpdateManual(-packItem->Price);
        Grant(WholeAmount(), button->GetTransform().Position());
    }

    engine::UiListenerId listener = 0;
};
