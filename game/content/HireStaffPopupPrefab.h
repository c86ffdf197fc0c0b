#pragma once

// The hiring screen's template, built in code: the candidate's picture and name, the salary slider
// with plus and minus buttons, the tier's energy cost or the ad it asks for, and the hire and reject
// buttons.

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace HireStaffPopupNames {
inline constexpr const char* Root = "HireStaffPopup";
inline constexpr const char* Panel = "Panel";
inline constexpr const char* CloseBtn = "CloseBtn";
inline constexpr const char* HireBtn = "HireBtn";
inline constexpr const char* RejectBtn = "RejectBtn";
inline constexpr const char* EnergyRequirement = "EnergyRequirement";
inline constexpr const char* AdsRequirement = "AdsRequirement";
}  // namespace HireStaffPopupNames

engine::GameObject* BuildHireStaffPopup(engine::Transform* parent);
