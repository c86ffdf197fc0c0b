#pragma once

// The object tags the store compares; a tag is compared by the enumerator's name.

#include <string_view>

enum class Tags : int {
    Player = 0,
    PlayerBody = 1,
    Interactable = 2,
};

constexpr std::string_view TagName(Tags tag) {
    switch (tag) {
        case Tags::Player:
            return "Player";
        case Tags::PlayerBody:
            return "PlayerBody";
        case Tags::Interactable:
            return "Interactable";
    }
    return {};
}
