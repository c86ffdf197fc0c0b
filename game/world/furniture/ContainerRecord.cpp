/*
 * Forwards a container's changes to the furniture record held by the save service. Each call looks
 * the record up afresh; without a service or a record it logs an error and changes nothing.
 */
#include "game/world/furniture/ContainerRecord.h"

#include "engine/core/Log.h"
#include "game/data/SaveDataService.h"
#include "game/framework/services/Service.h"
#include "game/world/furniture/IShipContainer.h"

namespace {

FurniturePackData* Record() {
    auto* saves = Vantor::Dravo::Runtime::Service::Get<SaveDataService>();
    if (!saves || !saves->FurniturePackData) {
        engine::Log::Error("No furniture record to keep the container in");
        return nullptr;
    }
    return saves->FurniturePackData.get();
}

}  // namespace

void ContainerRecord::SavePose(const IShipContainer& container) {
    if (FurniturePackData* record = Record()) {
        // The pack is a temporary, destroyed at the end of this statement, so no reference to it
        // may be kept.
        record->SavePackPosition(*container.ToFurniturePack());
    }
}

void ContainerRecord::Add(const IShipContainer& container) {
    if (FurniturePackData* record = Record()) {
        record->AddFurniturePack(container.ToFurniturePack());
    }
}

void ContainerRecord::Remove(int jsonID) {
    if (FurniturePackData* record = Record()) {
        record->RemovePack(jsonID);
    }
}
