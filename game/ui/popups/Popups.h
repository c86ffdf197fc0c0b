/*
 * Maps screen types to template paths through static handles. Building a handle stores just its
 * path; the screen comes later, when Popup is called on it. The handles are shared by the whole
 * program, while the screen they return belongs to the current scene, so callers ask the handle
 * again instead of keeping the pointer.
 */
#pragma once

// The game's catalogue of popup screens: one handle per screen over its template's resource path.
// Code reaches a screen only through its handle (`Popups::settingpopup.Popup()`); the screens are
// declared with their own families.

#include <vector>

#include "game/ui/popups/PopupHandle.h"

// Forward declarations are enough to declare the handles, and they keep the screens' headers out
// of everything that includes this one. A file that calls Popup on a handle includes that screen's
// own header.
class AllPriceTagPopUp;
class ATMPaymentPopUp;
class CashierMountingPopUp;
class CashPaymentPopUp;
class DailyLoginPopUp;
class DecorShopPopUp;
class EndDaySummaryPopUp;
class HiringStaffPopup;
class InAppShopPopUp;
class LevelUpPopUp;
class NormalShopPopUp;
class OfferFlashShipPackPopUp;
class OfferRemoveAdsPopUp;
class OfferStartUpPackPopUp;
class OpenBlindBoxPopUp;
class OutOfDiamondPopUp;
class OutOfEnergyPopUp;
class PriceTagPopUp;
class SetPlayerInfoPopUp;
class SetStoreNamePopUp;
class SettingsPopUp;
class ShopUpgradePopUp;

class Popups {
public:
    Popups() = delete;

    // `static inline` lets the header define the handles itself, with one object shared by all the
    // files that include it.
    static inline PopupHandle<AllPriceTagPopUp> allpricetagpopup{"AllPriceTagPopUp"};
    static inline PopupHandle<ATMPaymentPopUp> atmpaymentpopup{"ATMPaymentPopUp"};
    static inline PopupHandle<CashierMountingPopUp> cashiermountingpopup{"CashierMountingPopUp"};
    static inline PopupHandle<CashPaymentPopUp> cashpaymentpopup{"CashPaymentPopUp"};
    static inline PopupHandle<DailyLoginPopUp> dailyloginpopup{"DailyLoginPopUp"};
    static inline PopupHandle<DecorShopPopUp> decorshoppopup{"DecorShopPopUp"};
    static inline PopupHandle<EndDaySummaryPopUp> enddaysummarypopup{"EndDaySummaryPopUp"};
    // The string is what finds the template, so it has to match the resource path and not the
    // class: here the type says Hiring and the path Hire.
    static inline PopupHandle<HiringStaffPopup> hirestaffpopup{"HireStaffPopup"};
    static inline PopupHandle<InAppShopPopUp> inappshoppopup{"InAppShopPopUp"};
    static inline PopupHandle<LevelUpPopUp> leveluppopup{"LevelUpPopUp"};
    static inline PopupHandle<NormalShopPopUp> normalshoppopup{"NormalShopPopUp"};
    static inline PopupHandle<OfferFlashShipPackPopUp> offerflashshippackpopup{"OfferFlashShipPackPopUp"};
    static inline PopupHandle<OfferRemoveAdsPopUp> offerremoveadspopup{"OfferRemoveAdsPopUp"};
    static inline PopupHandle<OfferStartUpPackPopUp> offerstartuppackpopup{"OfferStartUpPackPopUp"};
    static inline PopupHandle<OpenBlindBoxPopUp> openblindboxpopup{"OpenBlindBoxPopUp"};
    static inline PopupHandle<OutOfDiamondPopUp> outofdiamondpopup{"OutOfDiamondPopUp"};
    static inline PopupHandle<OutOfEnergyPopUp> outofenergypopup{"OutOfEnergyPopUp"};
    static inline PopupHandle<PriceTagPopUp> pricetagpopup{"PriceTagPopUp"};
    static inline PopupHandle<SetPlayerInfoPopUp> setplayerinfopopup{"SetPlayerInfoPopUp"};
    static inline PopupHandle<SetStoreNamePopUp> setstorenamepopup{"SetStoreNamePopUp"};
    // Type and path differ here as well: SettingsPopUp is loaded from "SettingPopUp".
    static inline PopupHandle<SettingsPopUp> settingpopup{"SettingPopUp"};
    static inline PopupHandle<ShopUpgradePopUp> upgradeshoppopup{"UpgradeShopPopUp"};

    // Every handle above, in that order, for checks over the whole catalogue.
    static std::vector<const PopupHandleBase*> All();
};
