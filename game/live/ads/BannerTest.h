#pragma once

// The ad test panel's banner switch: turns the banner unit of its key on and off.

#include <string>

#include "engine/core/Component.h"

class BannerTest : public engine::Component {
public:
    explicit BannerTest(std::string key) : m_key(std::move(key)) {}

    // Throws std::out_of_range when no banner is registered under the key.
    void Active(bool active);

    const std::string& Key() const { return m_key; }

private:
    std::string m_key;
};
