#pragma once

#include <memory>
#include <tuple>

#include "game/data/records/CashierSaveData.h"
#include "game/data/records/CustomerSaveData.h"
#include "game/data/records/DecorSaveData.h"
#include "game/data/records/FurniturePackData.h"
#include "game/data/records/GameClockSaveData.h"
#include "game/data/records/ItemPriceData.h"
#include "game/data/records/LicenseSaveData.h"
#include "game/data/records/OtherSettingsData.h"
#include "game/data/records/PackageSaveData.h"
#include "game/data/records/PlayerSaveData.h"
#include "game/data/records/ShelfSaveData.h"
#include "game/data/records/ShippingOrderData.h"
#include "game/data/records/StaffSaveData.h"
#include "game/data/records/StatisticalSaveData.h"
#include "game/data/records/StoreDecorSaveData.h"
#include "game/framework/services/IInitialize.h"
#include "game/framework/services/IService.h"

// The global service that owns the fifteen save records for the whole run. Code reads a record
// through the service each time (Service::Get<SaveDataService>()->PlayerSaveData) and keeps no copy.
class SaveDataService : public Vantor::Dravo::Runtime::IService<SaveDataService>,
                        public Vantor::Dravo::Runtime::IInitialize<> {
public:
    std::unique_ptr<::PlayerSaveData> PlayerSaveData;
    std::unique_ptr<::StoreDecorSaveData> StoreDecorSaveData;
    std::unique_ptr<::LicenseSaveData> LicenseSaveData;
    std::unique_ptr<::OtherSettingsData> OtherSettingsData;
    std::unique_ptr<::ItemPriceData> ItemPriceData;
    std::unique_ptr<::CustomerSaveData> CustomerSaveData;
    std::unique_ptr<::CashierSaveData> CashierSaveData;
    std::unique_ptr<::DecorSaveData> DecorSaveData;
    std::unique_ptr<::PackageSaveData> PackageSaveData;
    std::unique_ptr<::FurniturePackData> FurniturePackData;
    std::unique_ptr<::ShelfSaveData> ShelfSaveData;
    std::unique_ptr<::GameClockSaveData> GameClockSaveData;
    std::unique_ptr<::ShippingOrderData> ShippingOrderData;
    std::unique_ptr<::StaffSaveData> StaffSaveData;
    std::unique_ptr<::StatisticalSaveData> StatisticalSaveData;

    // Creates and loads every record, in a fixed order; loading writes nothing.
    void OnInitialize() override;

    // Nothing of the service itself is stored in the service list.
    static constexpr auto kJsonMembers = std::tuple{};
};
