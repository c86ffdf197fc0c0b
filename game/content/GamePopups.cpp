#include "game/content/GamePopups.h"

#include "engine/assets/Resources.h"
#include "game/content/AllPriceTagPopUpPrefab.h"
#include "game/content/CashierMountingPopUpPrefab.h"
#include "game/content/HireStaffPopupPrefab.h"
#include "game/content/LevelUpPopUpPrefab.h"
#include "game/content/NormalShopPopUpPrefab.h"
#include "game/content/OpenBlindBoxPopUpPrefab.h"
#include "game/content/OutOfDiamondPopUpPrefab.h"
#include "game/content/OutOfEnergyPopUpPrefab.h"
#include "game/content/PaymentPopUpPrefabs.h"
#include "game/content/PriceTagPopUpPrefab.h"
#include "game/live/ads/ThirdPartyPersistent.h"
#include "game/live/packs/OwnedPacks.h"
#include "game/live/thirdparty/AnalyticsLogUtil.h"
#include "game/ui/checkout/CashierMountingPopUp.h"
#include "game/ui/hiring/HiringStaffPopup.h"
#include "game/ui/levelup/LevelUpPopUp.h"
#include "game/ui/ordershop/NormalShopPopUp.h"
#include "game/ui/payment/PaymentScreens.h"
#include "game/ui/popups/Popups.h"
#include "game/ui/popups/ScreenAds.h"
#include "game/ui/popups/ScreenAnalytics.h"
#include "game/ui/pricelist/AllPriceTagPopUp.h"
#include "game/ui/pricetag/PriceTagPopUp.h"
#include "game/ui/shipping/ShippingTimeUtility.h"
#include "game/ui/topbar/TopBarScreens.h"
#include "game/world/checkout/CheckoutScreens.h"
#include "game/world/interact/PriceTagScreens.h"
#include "game/world/staff/StaffScreens.h"

void RegisterGamePopups() {
    engine::Resources::Register(Popups::leveluppopup.Path(), &BuildLevelUpPopUp);
    engine::Resources::Register(Popups::openblindboxpopup.Path(), &BuildOpenBlindBoxPopUp);
    TopBarScreens::levelUp = [](int level) { LevelUpPopUp::ShowLevel(level); };
    ScreenAds::ShowInterAds = [] { ThirdPartyPersistent::Instance()->ShowInterAds(); };
    engine::Resources::Register(Popups::outofenergypopup.Path(), &BuildOutOfEnergyPopUp);
    engine::Resources::Register(Popups::outofdiamondpopup.Path(), &BuildOutOfDiamondPopUp);
    ScreenAds::ShowRewardAds = [](ScreenAds::Action success, ScreenAds::Action failure) {
        ThirdPartyPersistent::Instance()->ShowRewardAds(std::move(success), std::move(failure));
    };
    engine::Resources::Register(Popups::normalshoppopup.Path(), &BuildNormalShopPopUp);
    TopBarScreens::orderShop = [] { NormalShopPopUp::Open(); };
    ShippingTimeUtility::flashShipOwned = &OwnedPacks::FlashShip;
    ScreenAnalytics::LogGamePlayBooster = &AnalyticsLogUtil::LogGamePlayBooster;
    engine::Resources::Register(Popups::pricetagpopup.Path(), &BuildPriceTagPopUp);
    PriceTagScreens::priceTag = [](int idProduct) { return PriceTagPopUp::ShowFor(idProduct); };
    engine::Resources::Register(Popups::hirestaffpopup.Path(), &BuildHireStaffPopup);
    StaffScreens::hiringScreen = [](AutoCashier& candidate) { return HiringStaffPopup::ShowFor(candidate); };
    engine::Resources::Register(Popups::cashiermountingpopup.Path(), &BuildCashierMountingPopUp);
    CheckoutScreens::counterOverlay = [](ICheckoutCounter& counter) { CashierMountingPopUp::Open(counter); };
    engine::Resources::Register(Popups::cashpaymentpopup.Path(), &PaymentPopUpPrefabs::BuildCashPaymentPopUp);
    engine::Resources::Register(Popups::atmpaymentpopup.Path(), &PaymentPopUpPrefabs::BuildATMPaymentPopUp);
    CheckoutScreens::cashPayment = &PaymentScreens::RunCash;
    CheckoutScreens::cardPayment = &PaymentScreens::RunCard;
    engine::Resources::Register(Popups::allpricetagpopup.Path(), &BuildAllPriceTagPopUp);
    PriceTagScreens::allPriceTag = [] { return AllPriceTagPopUp::Open(); };
}
