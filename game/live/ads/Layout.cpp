/*
 * Maps visibility to its inverse, the ignore flag: a hidden banner makes the group skip the
 * element.
 */
#include "game/live/ads/Layout.h"

#include "engine/ui/LayoutElement.h"

void Layout::OnUpdate(bool value) {
    if (m_layout_element) {
        m_layout_element->SetIgnoreLayout(!value);
    }
}
