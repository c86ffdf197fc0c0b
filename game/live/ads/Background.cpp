/*
 * Switches a backdrop object on and off with its banner's visibility.
 */
#include "game/live/ads/Background.h"

#include "engine/core/GameObject.h"

void Background::OnUpdate(bool value) {
    if (m_back_ground) {
        m_back_ground->SetActive(value);
    }
}
