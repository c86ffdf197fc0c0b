/*
 * Plays the cashier one press at a time. Tick looks at the popup on top and takes one branch: the
 * cash screen, the card keypad, a level-up popup or, with none of these, the goods and then the
 * payment at the counter. Each press is worked out afresh from what the screen or counter holds at
 * that moment, so no plan has to be kept in step with them.
 */
#include "game/content/CounterOperator.h"

#include <cmath>
#include <cstdio>
#include <string>

#include "engine/camera/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "game/ui/levelup/LevelUpPopUp.h"
#include "game/ui/payment/ATMPaymentPopUp.h"
#include "game/ui/payment/CashPaymentPopUp.h"
#include "game/utility/PopUpUtility.h"
#include "game/world/checkout/CashierCounter.h"
#include "game/world/checkout/PaymentModel.h"
#include "game/world/goods/IGoods.h"
#include "game/world/interact/InGamePointerControl.h"

namespace {

void Press(const engine::Ref<engine::Button>& button) {
    if (button) {
        button->onClick.Invoke();
    }
}

// The next press on the card keypad towards the bill: a digit, the point, clear after a wrong entry
// or confirm once the entry is the bill.
engine::Button* NextKey(ATMPaymentPopUp& card) {
    char typed[32];
    std::snprintf(typed, sizeof typed, "%.2f", static_cast<double>(card.changeAmount));
    // A bill under 1 starts at the point, which writes the 0 itself.
    const bool belowOne = typed[0] == '0';
    // A bill of 0.75 gives the target ".75". The entry "0.7" is cut to ".7" in the same way, so
    // the next key is 5.
    const std::string target = belowOne ? std::string(typed + 1) : std::string(typed);
    const std::string entry = card.tempValue == "0" ? std::string() : card.tempValue;
    const std::string written = belowOne && !entry.empty() ? entry.substr(1) : entry;
    // Has to come before the lookup below, which would read past the last character of a complete
    // entry.
    if (written == target) {
        return card.confirmBtn.Get();
    }
    // True when the entry is not a beginning of the target, such as "13" against "12.50" or an
    // entry that is too long. This also keeps the index below in range.
    if (target.rfind(written, 0) != 0) {
        return card.clearBtn.Get();
    }
    const char next = target[written.size()];
    return next == '.' ? card.dotBtn.Get() : card.numberBtns[static_cast<std::size_t>(next - '0')].Get();
}

}  // namespace

CounterOperator::CounterOperator(CashierCounter& counter, StopAt stopAt)
    : counter_(&counter), stopAt_(stopAt) {}

void CounterOperator::Tick() {
    engine::Component* top = nullptr;
    PopUpUtility::GetPopUpAtTop(top);
    auto* cash = dynamic_cast<CashPaymentPopUp*>(top);
    auto* card = dynamic_cast<ATMPaymentPopUp*>(top);
    // Runs on every tick, ahead of the press interval, so a screen that closes between two presses
    // is noticed and the same popup object counts as new when it opens again.
    if (!cash && !card) {
        screenAt_ = nullptr;
    }
    if (stopped_ || !counter_ || ++tick_ % kFramesPerPress != 0) {
        return;
    }
    if (cash) {
        if (Opened(*top, cash->moneyGainAmount) || cash->onComplete) {
            return;
        }
        if (stopAt_ == StopAt::CashEntry && cash->tempValue > 0) {
            stopped_ = true;
            return;
        }
        // Works in hundredths, rounded because the float product may fall just short. Change of
        // 3.80 with 200 laid out leaves 180 due.
        const int due = static_cast<int>(std::lround(cash->changeAmount * 100.f)) - cash->tempValue;
        // Walking backwards finds the biggest bill first only while cashBtns is sorted by rising
        // Value. When none fits, the change is complete and OK is pressed.
        for (auto it = cash->cashBtns.rbegin(); it != cash->cashBtns.rend(); ++it) {
            if (it->Value <= due) {
                Press(it->Btn);
                return;
            }
        }
        Press(cash->oKBtn);
        return;
    }
    if (card) {
        if (Opened(*top, card->changeAmount) || card->onComplete) {
            return;
        }
        // A part of the bill typed: the digits before the point.
        if (stopAt_ == StopAt::CardEntry && !card->tempValue.empty() && card->tempValue != "0") {
            stopped_ = true;
            return;
        }
        if (engine::Button* key = NextKey(*card)) {
            key->onClick.Invoke();
        }
        return;
    }
    // A level reached is read and closed.
    if (auto* levelUp = dynamic_cast<LevelUpPopUp*>(top); levelUp && levelUp->CloseBtn()) {
        levelUp->CloseBtn()->onClick.Invoke();
        return;
    }
    if (counter_->State() != CheckoutCounterState::ActiveByPlayer) {
        return;
    }
    // The payment is looked for only once the goods list is empty.
    if (!counter_->Goods().empty()) {
        if (const auto& goods = counter_->Goods().front()) {
            TapAt(goods->GetTransform().Position());
        }
    } else if (const auto props = engine::GameObject::FindObjectsOfType<PaymentModel>();
               !props.empty() && !holdPayment) {
        TapAt(props.front()->GetTransform().Position());
    }
}

void CounterOperator::TapAt(const glm::vec3& world) {
    engine::Camera* camera = engine::Camera::Main();
    InGamePointerControl* pointer = InGamePointerControl::Instance();
    if (camera && pointer) {
        const glm::vec3 point = camera->WorldToScreenPoint(world);
        pointer->Tap({point.x, point.y});
    }
}

bool CounterOperator::Opened(const engine::Component& screen, float bill) {
    if (screenAt_ == &screen) {
        return false;
    }
    screenAt_ = &screen;
    ++screensOpened_;
    if (onScreenOpened) {
        onScreenOpened(screen, bill);
    }
    return true;
}
