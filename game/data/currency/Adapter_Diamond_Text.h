#pragma once

#include "engine/ui/Text.h"
#include "game/data/currency/Diamond.h"
#include "game/framework/adapters/IAdapter.h"

// Shows diamond on a counter with digit groups and no decimals ("N0").
class Adapter_Diamond_Text : public Vantor::Quellan::Runtime::IAdapter<engine::Text, Diamond> {
public:
    using IAdapter::Bind;
    void Bind(engine::Text* text, const Diamond& amount) override;
};
