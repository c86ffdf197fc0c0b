#pragma once

#include <cstddef>
#include <tuple>
#include <vector>

#include "engine/serial/JsonMember.h"
#include "game/data/records/BaseObjectData.h"

// The licences bought, under "LicenseSave": product and cashier licences kept in ascending order,
// store expansions and counters in buying order. Product licence 0 is owned from the start; the
// first store area and the first counter (id 0 of each) count as owned without being listed.
class LicenseSaveData : public BaseObjectData<LicenseSaveData> {
public:
    std::vector<int> store1License{0};
    std::vector<int> cashierLicense;
    std::vector<int> expandLicense;
    std::vector<int> counterLicense;

    void Init() override;

    bool IsLicenseOwn(int licenseId) const;
    // Each Save... adds a licence not yet owned and saves; one already owned changes and writes nothing.
    void SaveLicense(int licenseId);
    int ProductLicenseCount() const { return static_cast<int>(store1License.size()); }
    const std::vector<int>& Store1License() const { return store1License; }

    bool IsCashierLicenseOwn(int licenseId) const;
    void SaveCashierLicense(int licenseId);
    const std::vector<int>& CashierLicense() const { return cashierLicense; }

    bool IsExpandLicenseOwn(int licenseId) const;
    void SaveExpandLicense(int licenseId);

    bool IsCounterLicenseOwn(int licenseId) const;
    void SaveCounterLicense(int licenseId);

    int GetCounterLevel() const { return static_cast<int>(counterLicense.size()); }
    int GetExpandLevel() const { return static_cast<int>(expandLicense.size()); }

    static constexpr auto kJsonMembers =
        std::tuple{engine::JsonMember{"store1License", &LicenseSaveData::store1License},
                   engine::JsonMember{"cashierLicense", &LicenseSaveData::cashierLicense},
                   engine::JsonMember{"expandLicense", &LicenseSaveData::expandLicense},
                   engine::JsonMember{"counterLicense", &LicenseSaveData::counterLicense}};

private:
    void Own(std::vector<int>& licenses, int licenseId, bool sorted);
};

extern template class BaseObjectData<LicenseSaveData>;
