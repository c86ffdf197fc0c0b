#pragma once

#include "engine/ui/Text.h"
#include "game/data/currency/Cash.h"
#include "game/framework/adapters/IAdapter.h"

// Shows money on a counter: a whole amount without decimals, any other with up to two ("0.##").
class Adapter_Cash_Text : public Vantor::Quellan::Runtime::IAdapter<engine::Text, Cash> {
public:
    using IAdapter::Bind;
    void Bind(engine::Text* text, const Cash& amount) override;
};
