#include "game/data/records/LicenseSaveData.h"

#include <algorithm>

#include "game/data/records/BaseObjectDataJson.h"

template class BaseObjectData<LicenseSaveData>;

namespace {

bool Contains(const std::vector<int>& list, int id) {
    return std::find(list.begin(), list.end(), id) != list.end();
}

}  // namespace

void LicenseSaveData::Init() {
    prefString = "LicenseSave";
    BaseObjectData::Init();
}

bool LicenseSaveData::IsLicenseOwn(int licenseId) const {
    return Contains(store1License, licenseId);
}

void LicenseSaveData::SaveLicense(int licenseId) {
    Own(store1License, licenseId, true);
}

bool LicenseSaveData::IsCashierLicenseOwn(int licenseId) const {
    return Contains(cashierLicense, licenseId);
}

void LicenseSaveData::SaveCashierLicense(int licenseId) {
    Own(cashierLicense, licenseId, true);
}

bool LicenseSaveData::IsExpandLicenseOwn(int licenseId) const {
    return licenseId == 0 || Contains(expandLicense, licenseId);
}

void LicenseSaveData::SaveExpandLicense(int licenseId) {
    Own(expandLicense, licenseId, false);
}

bool LicenseSaveData::IsCounterLicenseOwn(int licenseId) const {
    return licenseId == 0 || Contains(counterLicense, licenseId);
}

void LicenseSaveData::SaveCounterLicense(int licenseId) {
    Own(counterLicense, licenseId, false);
}

void LicenseSaveData::Own(std::vector<int>& licenses, int licenseId, bool sorted) {
    if (Contains(licenses, licenseId)) {
        return;
    }
    licenses.push_back(licenseId);
    if (sorted) {
        std::sort(licenses.begin(), licenses.end());
    }
    Save();
}
