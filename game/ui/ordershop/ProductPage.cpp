/*
 * Builds the goods list from the item table and the owned licences, and scrolls it to a given
 * card. Showing the page starts a one-frame wait that leads to the rebuild; hiding it cancels the
 * wait. A licence's place in the owned list decides both where a row is sorted and whether its
 * card is locked. Cards are reused between rebuilds, and the spare ones are hidden.
 */
#include "game/ui/ordershop/ProductPage.h"

#include <algorithm>

#include "engine/async/NextFrame.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/runtime/Engine.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "game/data/GameConst.h"
#include "game/data/SaveDataService.h"
#include "game/data/tables/Database.h"
#include "game/data/tables/Item.h"
#include "game/framework/services/Service.h"
#include "game/ui/ordershop/CardList.h"

namespace {

std::vector<int> OwnedProductLicences() {
    const auto* saves = Vantor::Dravo::Runtime::Service::Get<SaveDataService>();
    // Without licence data the list is empty, which locks every card and leaves the rows in table
    // order.
    return saves && saves->LicenseSaveData ? saves->LicenseSaveData->Store1License() : std::vector<int>{};
}

}  // namespace

void ProductPage::OnEnable() {
    pending = std::make_unique<engine::CancellationTokenSource>(
        engine::CancellationTokenSource::CreateLinkedTokenSource({GetDestroyCancellationToken()}));
    BuildNextFrame(pending->Token()).Forget();
}

void ProductPage::OnDisable() {
    if (pending) {
        pending->Cancel();
        pending.reset();
    }
}

engine::Task<void> ProductPage::BuildNextFrame(engine::CancellationToken token) {
    co_await engine::NextFrame(token);
    Refresh();
}

void ProductPage::Refresh() {
    const Item* items = Database::Get<Item>();
    if (!items) {
        CardList<ProductListItem>::HideFrom(cards, 0);
        return;
    }
    const std::vector<int> owned = OwnedProductLicences();
    // Gives the licence's index in the owned list, or -1 when it is not owned.
    const auto position = [&owned](int licenseId) {
        const auto found = std::find(owned.begin(), owned.end(), licenseId);
        return found == owned.end() ? -1 : static_cast<int>(found - owned.begin());
    };
    std::vector<std::shared_ptr<ProductListItemInfo>> rows;
    for (const ItemData& row : items->Collection) {
        auto info = std::make_shared<ProductListItemInfo>();
        info->productId = row.ID;
        info->licenseId = row.LicenseID;
        info->name = row.Name;
        // The card sells a whole pack: at 2.5 a unit and, say, 12 units a pack, it shows 30.
        info->price = row.UnitBoughtPrice * static_cast<float>(GameConst::GoodsInPack);
        info->icon = row.ShopIcon;
        rows.push_back(std::move(info));
    }
    // Owned licences come first, by their place in the owned list. With 7 and 3 owned, rows of
    // licences 3, 5, 7, 9 become 7, 3, 5, 9. Rows not owned all have position -1 and compare
    // equal, so only a stable sort keeps them in table order.
    std::stable_sort(rows.begin(), rows.end(), [&position](const auto& a, const auto& b) {
        const int pa = position(a->licenseId);
        const int pb = position(b->licenseId);
        const bool missingA = pa < 0;
        const bool missingB = pb < 0;
        if (missingA != missingB) {
            return !missingA;
        }
        return pa < pb;
    });
    for (std::size_t i = 0; i < rows.size(); ++i) {
        if (ProductListItem* card = CardList<ProductListItem>::At(cards, cardTemplate, content.Get(), i)) {
            card->Bind(rows[i], position(rows[i]->licenseId) >= 0);
        }
    }
    CardList<ProductListItem>::HideFrom(cards, rows.size());
}

std::vector<ProductListItem*> ProductPage::ShownCards() const {
    std::vector<ProductListItem*> shown;
    for (const engine::Ref<ProductListItem>& card : cards) {
        if (card && card->GetGameObject().ActiveSelf()) {
            shown.push_back(card.Get());
        }
    }
    return shown;
}

void ProductPage::ScrollToProduct(int index, std::function<void()> onComplete) {
    // A local reference for the tween's callbacks to capture, so they don't reach the view through
    // the page.
    engine::Ref<engine::ScrollRect> scroll = scrollView;
    const auto* grid = content ? content->GetGameObject().GetComponent<engine::GridLayoutGroup>() : nullptr;
    if (index < 0 || !scroll || !grid) {
        engine::Log::Warning("ProductPage: cannot scroll to card " + std::to_string(index));
        if (onComplete) {
            onComplete();
        }
        return;
    }
    // Integer division gives the row from 0: card 7 is in row 2. With a top padding of 10, cells
    // 200 high and spacing 20, its target is 10 + 2 x 220 = 450.
    const int row = index / kCardsPerRow;
    const float top =
        grid->Padding().top + static_cast<float>(row) * (grid->CellSize().y + grid->Spacing().y);
    // Stops the view's own movement, which would otherwise work against the tween.
    scroll->StopMovement();
    engine::TweenManager& tweens = engine::Engine::Current().Tweens();
    // Ends an earlier scroll registered under this page, so two tweens never drive the same
    // content.
    tweens.Kill(this);
    // The view keeps the content in range, so the last rows stop at the list's end.
    tweens
        .To<float>(
            [scroll] { return scroll && scroll->Content() ? scroll->Content()->AnchoredPosition().y : 0.f; },
            [scroll](float y) {
                // Tested at every step, because the view or its content may be gone before the
                // tween ends.
                if (scroll && scroll->Content()) {
                    scroll->SetContentAnchoredPosition({scroll->Content()->AnchoredPosition().x, y});
                }
            },
            top, kScrollSeconds)
        .SetTarget(this)
        .OnComplete([onComplete = std::move(onComplete)] {
            if (onComplete) {
                onComplete();
            }
        });
}
