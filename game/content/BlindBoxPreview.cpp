/*
 * Opens the blind-box screen on a carton that exists just for the preview. Open gets the screen,
 * creates a carton component with the requested number of boxes, shows the screen and leaves
 * HandOver to pass the carton on once the screen is on top. From then on the screen works through
 * the IBlindBox and IBlindBoxCarton interfaces, as it would with a real carton.
 */
#include "game/content/BlindBoxPreview.h"

#include <memory>
#include <vector>

#include "engine/async/NextFrame.h"
#include "engine/async/Task.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/data/tables/Database.h"
#include "game/data/tables/Item.h"
#include "game/ui/openblindbox/OpenBlindBoxPopUp.h"
#include "game/ui/popups/Popups.h"
#include "game/utility/PopUpUtility.h"

namespace {

// Keeps an id instead of a row, so ItemData follows a reveal: with id 40, Reveal(2) makes it
// answer with row 42. Without an item table it answers null.
class PreviewBlindBox final : public IBlindBox {
public:
    explicit PreviewBlindBox(int id) : id_(id) {}
    const ::ItemData* ItemData() const override {
        const Item* items = Database::Get<Item>();
        return items ? items->GetRowByID(id_) : nullptr;
    }
    void Reveal(int additional) override {
        // Adds to the current id, so a second call would shift it again.
        id_ += additional;
        revealed = true;
    }
    bool revealed = false;

private:
    int id_;
};

// Its id belongs to no pack record, so opening its boxes changes no saved carton.
class PreviewCarton final : public engine::Component, public IBlindBoxCarton {
public:
    int JsonID() const override { return -1; }
    // Drops whatever the list held and returns the unrevealed boxes, false when none is left. The
    // pointers are borrowed: the carton owns the boxes.
    bool TryGetAllBlindBoxes(std::vector<IBlindBox*>& found) override {
        found.clear();
        for (const auto& box : boxes) {
            if (!box->revealed) {
                found.push_back(box.get());
            }
        }
        return !found.empty();
    }
    std::vector<std::unique_ptr<PreviewBlindBox>> boxes;
};

// As the carton prompt hands its box over: once the screen is on top, a frame later.
engine::Task<void> HandOver(engine::Ref<PreviewCarton> carton) {
    OpenBlindBoxPopUp* screen = co_await PopUpUtility::WaitForPopUpAtTop<OpenBlindBoxPopUp>();
    co_await engine::NextFrame();
    // The carton may have been destroyed during the waits, for example with its scene.
    if (carton) {
        screen->SetTargetCartonBox(carton);
    }
}

}  // namespace

bool BlindBoxPreview::Open(int blindBoxes) {
    const Item* items = Database::Get<Item>();
    const ItemData* blindBox = nullptr;
    for (const ItemData& row : items ? items->Collection : std::vector<ItemData>{}) {
        if (row.Type == ItemType::BlindBox) {
            blindBox = &row;
            break;
        }
    }
    if (!blindBox) {
        engine::Log::Error("BlindBoxPreview: the goods table has no blind box");
        return false;
    }
    OpenBlindBoxPopUp* screen = Popups::openblindboxpopup.Popup();
    // Checked before the carton is created, so a failure leaves no stray object behind.
    if (!screen) {
        return false;
    }
    auto* carton = engine::GameObject::Create("BlindBoxPreviewCarton")->AddComponent<PreviewCarton>();
    // A count of zero or less leaves the carton empty.
    for (int i = 0; i < blindBoxes; ++i) {
        carton->boxes.push_back(std::make_unique<PreviewBlindBox>(blindBox->ID));
    }
    PopUpUtility::Show(*screen);
    // Runs on its own, so Open returns true without waiting for the carton to reach the screen.
    HandOver(carton).Forget();
    return true;
}
