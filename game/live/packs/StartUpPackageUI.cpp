#include "game/live/packs/StartUpPackageUI.h"

#include <cmath>

#include "engine/text/NumberFormat.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/data/currency/Cash.h"
#include "game/data/currency/Diamond.h"
#include "game/live/ads/AdNetworkManager.h"
#include "game/live/packs/OwnedPacks.h"
#include "game/ui/toast/ToastUtility.h"

void StartUpPackageUI::Init(float jackpotRdValue) {
    jackpotValue = jackpotRdValue;
    Redraw();
}

bool StartUpPackageUI::Owned() const {
    return OwnedPacks::StartUpPack();
}

int StartUpPackageUI::Diamonds() const {
    return Diamond(Packs::StartUpDiamonds) * jackpotValue;
}

int StartUpPackageUI::CashGiven() const {
    return static_cast<int>(std::trunc(static_cast<float>(Packs::StartUpCash) * jackpotValue));
}

void StartUpPackageUI::Redraw() {
    if (diamondAmount) {
        diamondAmount->SetText(engine::NumberFormat::Composite("+{0}", Diamonds()));
    }
    if (cashAmount) {
        cashAmount->SetText(engine::NumberFormat::Composite("+{0}", CashGiven()));
    }
    if (jackpotValueTag) {
        jackpotValueTag->Toggle(jackpotValue);
    }
    OneTimePackageUI::Redraw();
}

void StartUpPackageUI::Take() {
    ToastUtility::ShowNormalToast(kBought);
    const glm::vec3 from = buyBtn ? buyBtn->GetTransform().Position() : glm::vec3(0.f);
    ToastUtility::FlyResource(EffectFlyType::Cash, from);
    ToastUtility::FlyResource(EffectFlyType::Diamond, from);
    Diamond::UpdateManual(Diamonds());
    Cash::UpdateManual(static_cast<float>(CashGiven()));
    OwnedPacks::SetStartUpPack();
    AdNetworkManager::Skip();
    Redraw();
}
