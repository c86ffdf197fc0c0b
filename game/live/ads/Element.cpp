/*
 * Builds the row on waking and passes the chosen key to the row's action on a click. Awake filters
 * the unit table by the action's name, finds the widgets, then fills the dropdown and hooks the
 * button. The dropdown's value is an index into m_options, so the two must keep the same entries
 * in the same order.
 */
#include "game/live/ads/Element.h"

#include <stdexcept>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Dropdown.h"
#include "game/live/ads/AdsConfigs.h"

void Element::Awake() {
    const std::shared_ptr<const AdsConfigs> table = AdsConfigs::AdsConfigsCache(kTablePath);
    if (!table) {
        throw std::runtime_error("ad test row '" + m_clickable->Name() + "': no ad unit table at '" +
                                 kTablePath + "'");
    }
    std::vector<std::string> options;
    for (const auto& entry : table->Filter(m_clickable->Name())) {
        options.push_back(entry.first);
    }
    auto* dropdown = GetGameObject().GetComponentInChildren<engine::Dropdown>(true);
    auto* button = GetGameObject().GetComponentInChildren<engine::Button>(true);
    if (!dropdown || !button) {
        throw std::runtime_error("ad test row '" + m_clickable->Name() + "' has no " +
                                 (dropdown ? "button" : "dropdown"));
    }
    // Members are set only after both checks have passed, so a throw above leaves the row without
    // options or a listener.
    m_options = std::move(options);
    m_dropdown = dropdown;
    m_button = button;
    dropdown->ClearOptions();
    dropdown->AddOptions(m_options);
    dropdown->SetValueWithoutNotify(0);
    listener_ = button->onClick.AddListener([this] { OnClick(); });
}

void Element::OnDestroy() {
    // The button is null when it was destroyed first or when Awake threw before storing it.
    if (engine::Button* button = m_button.Get()) {
        button->onClick.RemoveListener(listener_);
    }
}

void Element::OnClick() {
    const engine::Dropdown* dropdown = m_dropdown.Get();
    if (!dropdown || dropdown->Value() < 0) {
        engine::Log::Warning("ad test row '" + m_clickable->Name() + "': no key to show");
        return;
    }
    // Value 1 picks the second key that the table filter returned.
    m_clickable->Click(m_options[static_cast<std::size_t>(dropdown->Value())]);
}
