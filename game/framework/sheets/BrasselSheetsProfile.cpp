#include "game/framework/sheets/BrasselSheetsProfile.h"

#include <stdexcept>

namespace BrasselSheets::Data {

const BrasselSheetsProfile::Profile& BrasselSheetsProfile::operator[](std::size_t index) const {
    if (index >= m_profiles.size()) {
        throw std::out_of_range("BrasselSheetsProfile: no profile at " + std::to_string(index));
    }
    return m_profiles[index];
}

void BrasselSheetsProfile::AddNewProfile() {
    Profile profile;
    profile.ProfileName = "Profile" + std::to_string(m_nextProfileIndex++);
    m_profiles.push_back(std::move(profile));
}

void BrasselSheetsProfile::RemoveProfile(std::size_t index) {
    if (index >= m_profiles.size()) {
        throw std::out_of_range("BrasselSheetsProfile: no profile at " + std::to_string(index));
    }
    m_profiles.erase(m_profiles.begin() + static_cast<std::ptrdiff_t>(index));
}

}  // namespace BrasselSheets::Data
