/*
 * Keeps the list of shelves and fills it at Start: the starting shelf from the scene first, then
 * the saved shelves, built in one go. The boxed packs follow in a task of their own, spread over
 * frames and tied to the hub's life by its cancellation token. Missing save data ends either
 * restore early without an error.
 */
#include "game/content/StoreFurnitureHub.h"

#include <algorithm>

#include "engine/async/NextFrame.h"
#include "engine/async/Task.h"
#include "game/content/ShelfPrefabs.h"
#include "game/content/Store1Shelves.h"
#include "game/data/SaveDataService.h"
#include "game/data/tables/Database.h"
#include "game/data/tables/Shelf.h"
#include "game/framework/services/Service.h"
#include "game/world/shelf/NormalShelf.h"

namespace {

SaveDataService* Saves() {
    return Vantor::Dravo::Runtime::Service::Get<SaveDataService>();
}

engine::Task<void> RestorePacks(engine::CancellationToken token) {
    SaveDataService* saves = Saves();
    if (!saves || !saves->FurniturePackData) {
        co_return;
    }
    // A copy of the ids: restoring writes nothing, but a pack placed meanwhile leaves the list.
    std::vector<int> ids;
    for (const auto& pack : saves->FurniturePackData->FurniturePacks) {
        ids.push_back(pack->JsonID());
    }
    for (std::size_t i = 0; i < ids.size(); ++i) {
        if (i > 0) {
            co_await engine::NextFrame(token);
        }
        // Looked up again by id after each wait, since the list may have changed; an id no longer
        // there is passed over.
        for (const auto& pack : saves->FurniturePackData->FurniturePacks) {
            if (pack->JsonID() == ids[i]) {
                pack->ParseToObject(glm::vec3(0.f));
                break;
            }
        }
    }
}

}  // namespace

void StoreFurnitureHub::AddCabin(ICabin& cabin) {
    const bool listed = std::any_of(Cabins.begin(), Cabins.end(),
                                    [&cabin](const auto& listed) { return listed.Get() == &cabin; });
    if (!listed) {
        // The ICabin type does not say that it is an engine object, so the cast crosses over to
        // that side of the same shelf for the reference.
        Cabins.push_back(engine::Ref<ICabin>::Of(dynamic_cast<engine::Object*>(&cabin), &cabin));
    }
}

void StoreFurnitureHub::Start() {
    if (engine::GameObject* starting = engine::GameObject::Find("StartingShelf")) {
        if (auto* shelf = starting->GetComponent<NormalShelf>()) {
            AddCabin(*shelf);
        }
    }
    RestoreShelves();
    RestorePacks(GetDestroyCancellationToken()).Forget();
}

void StoreFurnitureHub::RestoreShelves() {
    SaveDataService* saves = Saves();
    const Shelf* shelves = Database::Get<Shelf>();
    if (!saves || !saves->ShelfSaveData || !shelves) {
        return;
    }
    for (const ShelfModel& model : saves->ShelfSaveData->ShelfData) {
        // The starting shelf is made elsewhere and listed by Start; building it here would give a
        // second one.
        if (model.JsonID() == Store1Shelves::StartingShelfJsonID) {
            continue;
        }
        // ID picks the kind of shelf in the table, while JsonID marks the single saved shelf. A
        // kind that the table lacks is skipped.
        const ShelfData* row = shelves->GetRowByID(model.ID);
        if (!row) {
            continue;
        }
        auto* shelf = ShelfPrefabs::Build(*row, nullptr)->GetComponent<NormalShelf>();
        shelf->SetJsonID(model.JsonID());
        shelf->Load(model);
        AddCabin(*shelf);
    }
}
