#pragma once

// The ad test panel's switches of a collapsible banner: on and off, small and expanded.

#include <string>

#include "engine/core/Component.h"

class BannerCollapsibleTest : public engine::Component {
public:
    explicit BannerCollapsibleTest(std::string key) : m_key(std::move(key)) {}

    // Each throws std::out_of_range when no collapsible banner is registered under the key.
    void Active(bool active);
    void Expanded(bool expanded);

    const std::string& Key() const { return m_key; }

private:
    std::string m_key;
};
