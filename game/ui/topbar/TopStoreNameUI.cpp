#include "game/ui/topbar/TopStoreNameUI.h"

#include "engine/ui/Text.h"
#include "game/data/SaveDataService.h"
#include "game/framework/services/Service.h"

void TopStoreNameUI::OnEnable() {
    Fennick::Soft::Message::Use<std::string>().With(this).Sub(ChangeStoreName);
    const auto* saves = Vantor::Dravo::Runtime::Service::Get<SaveDataService>();
    if (saves && saves->PlayerSaveData) {
        OnChanged(saves->PlayerSaveData->StoreName());
    }
}

void TopStoreNameUI::OnDisable() {
    Fennick::Soft::Message::Use<std::string>().With(this).UnSub(ChangeStoreName);
}

void TopStoreNameUI::OnChanged(const std::string& newName) {
    if (nameText) {
        nameText->SetSupportRichText(false);
        nameText->SetText(newName);
    }
}
