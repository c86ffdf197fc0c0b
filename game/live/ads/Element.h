#pragma once

// One row of the ad test panel: a dropdown of the unit-table keys of one ad kind, in table order,
// and a button that shows the unit of the chosen key.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/live/ads/IClickable.h"

namespace engine {
class Button;
class Dropdown;
}  // namespace engine

class Element : public engine::Component {
public:
    static constexpr const char* kTablePath = "ads_config";

    explicit Element(std::unique_ptr<IClickable> clickable) : m_clickable(std::move(clickable)) {}

    // Fills the row from the unit table. Throws std::runtime_error when the table is missing or the
    // row has no dropdown or button among its children: such a row is never hooked up.
    void Awake() override;
    void OnDestroy() override;

    // Shows the unit of the chosen key; the registry's std::out_of_range when the scene has none.
    void OnClick();

    const std::vector<std::string>& Options() const { return m_options; }
    engine::Dropdown* Dropdown() const { return m_dropdown.Get(); }
    engine::Button* Button() const { return m_button.Get(); }

private:
    std::unique_ptr<IClickable> m_clickable;
    engine::Ref<engine::Button> m_button;
    engine::Ref<engine::Dropdown> m_dropdown;
    std::vector<std::string> m_options;
    std::uint64_t listener_ = 0;
};
