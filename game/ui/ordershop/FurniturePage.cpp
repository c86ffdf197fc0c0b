/*
 * Builds the furniture list from the shelf table plus a fixed number of placeholders, sorts it by
 * unlock level and binds it to reusable cards. Showing the page starts a one-frame wait that ends
 * in the rebuild; hiding it cancels that wait. The cards outlive a rebuild, so their active flags
 * tell which of them belong to the current list.
 */
#include "game/ui/ordershop/FurniturePage.h"

#include <algorithm>

#include "engine/async/NextFrame.h"
#include "game/data/SaveDataService.h"
#include "game/data/tables/Database.h"
#include "game/data/tables/Shelf.h"
#include "game/framework/services/Service.h"
#include "game/ui/ordershop/CardList.h"

using Game::Scripts::LicenseListItemInfo;

void FurniturePage::OnEnable() {
    // Linked to the destroy token, so the wait is cancelled by whichever comes first, hiding or
    // destruction.
    pending = std::make_unique<engine::CancellationTokenSource>(
        engine::CancellationTokenSource::CreateLinkedTokenSource({GetDestroyCancellationToken()}));
    BuildNextFrame(pending->Token()).Forget();
}

void FurniturePage::OnDisable() {
    if (pending) {
        pending->Cancel();
        pending.reset();
    }
}

engine::Task<void> FurniturePage::BuildNextFrame(engine::CancellationToken token) {
    co_await engine::NextFrame(token);
    Refresh();
}

void FurniturePage::Refresh() {
    std::vector<std::shared_ptr<LicenseListItemInfo>> rows;
    if (const Shelf* shelves = Database::Get<Shelf>()) {
        for (const ShelfData& row : shelves->Collection) {
            auto info = std::make_shared<LicenseListItemInfo>();
            info->productId = row.ID;
            info->name = row.Name;
            info->price = row.BoughtPrice;
            info->requireLevel = row.RequireLevel;
            info->icon = row.ShopIcon;
            rows.push_back(std::move(info));
        }
    }
    for (int i = 0; i < kComingSoonCards; ++i) {
        auto placeholder = std::make_shared<LicenseListItemInfo>();
        placeholder->productId = Data::ComingSoonID;
        // Level 99 sorts the placeholders behind all shelves that unlock earlier.
        placeholder->requireLevel = kComingSoonLevel;
        rows.push_back(std::move(placeholder));
    }
    std::sort(rows.begin(), rows.end(),
              [](const auto& a, const auto& b) { return a->requireLevel < b->requireLevel; });
    const auto* saves = Vantor::Dravo::Runtime::Service::Get<SaveDataService>();
    // Without save data the level counts as 0, so every shelf that requires level 1 or more shows
    // as locked.
    const int level = saves && saves->PlayerSaveData ? saves->PlayerSaveData->GetCurrentLevel() : 0;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        if (FurnitureListItem* card =
                CardList<FurnitureListItem>::At(cards, cardTemplate, content.Get(), i)) {
            card->Bind(rows[i], level);
        }
    }
    // A shorter list than last time leaves spare cards; they are hidden and kept for later
    // rebuilds.
    CardList<FurnitureListItem>::HideFrom(cards, rows.size());
}

std::vector<FurnitureListItem*> FurniturePage::ShownCards() const {
    std::vector<FurnitureListItem*> shown;
    for (const engine::Ref<FurnitureListItem>& card : cards) {
        // Spare cards stay in the vector while hidden, so the active flag has to be tested, not
        // just the reference.
        if (card && card->GetGameObject().ActiveSelf()) {
            shown.push_back(card.Get());
        }
    }
    return shown;
}
