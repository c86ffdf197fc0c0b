#pragma once

#include "engine/ui/Text.h"
#include "game/data/currency/Energy.h"
#include "game/framework/adapters/IAdapter.h"

// Shows energy on a counter with digit groups and no decimals ("N0").
class Adapter_Energy_Text : public Vantor::Quellan::Runtime::IAdapter<engine::Text, Energy> {
public:
    using IAdapter::Bind;
    void Bind(engine::Text* text, const Energy& amount) override;
};
