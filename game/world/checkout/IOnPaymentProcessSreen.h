#pragma once

#include <string>
#include <vector>

#include "game/framework/messages/Message.h"
#include "game/world/checkout/PaymentPCScreenType.h"

// The callback of the string key "OnChangedPaymentAmount": every register display follows the
// checkout and the payments through it.
class IOnPaymentProcessSreen : public virtual Fennick::Soft::Message::ICallback {
public:
    static inline const std::string OnPaymentProcess = "OnChangedPaymentAmount";

    virtual void OnPCIdle() = 0;
    virtual void SelectPaymentMethod(PaymentPCScreenType screenType) = 0;
    virtual void OnShow(float requireAmount, const std::vector<float>& otherInfos) = 0;
    virtual void OnChangePaymentAmount(float newAmount, const std::string& displayAmount) = 0;
};
