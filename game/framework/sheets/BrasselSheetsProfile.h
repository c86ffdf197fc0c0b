#pragma once

#include <cstddef>
#include <string>
#include <tuple>
#include <vector>

#include "engine/assets/DataAsset.h"
#include "engine/serial/JsonMember.h"

namespace BrasselSheets::Data {

// The editor's import profiles: which worksheet of which spreadsheet becomes which table asset.
class BrasselSheetsProfile : public engine::DataAsset {
public:
    struct Profile {
        std::string ProfileName;
        std::string SheetID;
        std::string WorksheetName = "Sheet1";
        std::string AssetType = "None";
        std::string AssetDirectory = "Assets/Data";
        std::string AssetName;

        static constexpr auto kJsonMembers =
            std::tuple{engine::JsonMember{"ProfileName", &Profile::ProfileName},
                       engine::JsonMember{"SheetID", &Profile::SheetID},
                       engine::JsonMember{"WorksheetName", &Profile::WorksheetName},
                       engine::JsonMember{"AssetType", &Profile::AssetType},
                       engine::JsonMember{"AssetDirectory", &Profile::AssetDirectory},
                       engine::JsonMember{"AssetName", &Profile::AssetName}};
    };

    // Throws std::out_of_range outside 0..Count() - 1.
    const Profile& operator[](std::size_t index) const;
    std::size_t Count() const { return m_profiles.size(); }
    // Appends "Profile<n>" with the next number; numbers are never handed out twice.
    void AddNewProfile();
    void RemoveProfile(std::size_t index);

    std::vector<Profile>::const_iterator begin() const { return m_profiles.begin(); }
    std::vector<Profile>::const_iterator end() const { return m_profiles.end(); }

private:
    std::vector<Profile> m_profiles;
    int m_nextProfileIndex = 0;

public:
    static constexpr auto kJsonMembers =
        std::tuple{engine::JsonMember{"m_profiles", &BrasselSheetsProfile::m_profiles},
                   engine::JsonMember{"m_nextProfileIndex", &BrasselSheetsProfile::m_nextProfileIndex}};
};

}  // namespace BrasselSheets::Data
