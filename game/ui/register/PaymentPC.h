#pragma once

// The register display on a checkout counter: it follows every checkout and payment through the
// register messages and shows one of its four screens.

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/ui/register/ABasePCPaymentScreen.h"
#include "game/world/checkout/IOnPaymentProcessSreen.h"

class PaymentPC : public engine::Component, public IOnPaymentProcessSreen {
public:
    // Indexed by PaymentPCScreenType: idle, change, card, total.
    std::vector<engine::Ref<ABasePCPaymentScreen>> screens;
    int indexScreen = 0;

    void Awake() override;
    void OnDestroy() override;

    void OnPCIdle() override;
    // The screen already shown keeps its content.
    void SelectPaymentMethod(PaymentPCScreenType screenType) override;
    // Both go to the current screen, shown or not.
    void OnShow(float requireAmount, const std::vector<float>& otherInfos) override;
    void OnChangePaymentAmount(float newAmount, const std::string& displayAmount) override;

private:
    void ShowOnly(int index);
    ABasePCPaymentScreen* Current() const;
};
