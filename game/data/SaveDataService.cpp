#include "game/data/SaveDataService.h"

namespace {

template <class Record>
void Load(std::unique_ptr<Record>& slot) {
    slot = std::make_unique<Record>();
    slot->Init();
}

}  // namespace

void SaveDataService::OnInitialize() {
    Load(PlayerSaveData);
    Load(StoreDecorSaveData);
    Load(LicenseSaveData);
    Load(OtherSettingsData);
    Load(ItemPriceData);
    Load(CashierSaveData);
    Load(DecorSaveData);
    Load(PackageSaveData);
    Load(ShelfSaveData);
    Load(CustomerSaveData);
    Load(GameClockSaveData);
    Load(ShippingOrderData);
    Load(StaffSaveData);
    Load(StatisticalSaveData);
    Load(FurniturePackData);
}
