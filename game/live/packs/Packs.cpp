/*
 * Looks up a pack's diamonds, price label and store product in a constant table, and sends
 * purchases to the store by product id. It grants nothing itself; callers do that once Purchase
 * returns true.
 */
#include "game/live/packs/Packs.h"

#include <array>

#include "engine/platform/PurchaseStore.h"
#include "game/ui/toast/ToastUtility.h"

namespace {

struct PackInfo {
    PackType pack;
    int diamonds;
    const char* priceLabel;
    const char* productId;
};

// Rows must follow the order of PackType, because Info indexes by the enum's value: DiamondPack3
// is 5 and so finds the sixth row, 750 diamonds. A pack inserted in the enum needs its row at the
// same position.
constexpr std::array<PackInfo, 9> kPacks{{
    {PackType::RemoveAds, 0, "$2.99", "remove_ads"},
    {PackType::StartUpPack, Packs::StartUpDiamonds, "$4.99", "startup_pack"},
    {PackType::FlashShip, 0, "$3.99", "flash_ship"},
    {PackType::DiamondPack1, 100, "$0.99", "diamond_pack_1"},
    {PackType::DiamondPack2, 250, "$1.99", "diamond_pack_2"},
    {PackType::DiamondPack3, 750, "$4.99", "diamond_pack_3"},
    {PackType::DiamondPack4, 1500, "$9.99", "diamond_pack_4"},
    {PackType::DiamondPack5, 3200, "$19.99", "diamond_pack_5"},
    {PackType::DiamondPack6, 9000, "$49.99", "diamond_pack_6"},
}};

const PackInfo& Info(PackType pack) {
    // Precondition: pack is a declared enumerator, as operator[] checks no range.
    return kPacks[static_cast<std::size_t>(pack)];
}

}  // namespace

int Packs::Diamonds(PackType pack) {
    return Info(pack).diamonds;
}

std::string Packs::PriceLabel(PackType pack) {
    return Info(pack).priceLabel;
}

std::string Packs::ProductId(PackType pack) {
    return Info(pack).productId;
}

bool Packs::Purchase(PackType pack) {
    if (!engine::PurchaseStore::Purchase(ProductId(pack))) {
        ToastUtility::ShowErrorToast(kPurchaseFailed);
        return false;
    }
    return true;
}
