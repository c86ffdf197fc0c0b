#pragma once

#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Text.h"
#include "game/ui/openblindbox/BlindBoxOpenedItem.h"

// The list of what the blind boxes held, with the total profit against the blind boxes' price. A
// result beyond the last row is neither listed nor counted.
class BlindBoxSummaryContainer : public engine::Component {
public:
    static constexpr const char* ShowSound = "box_show_list";
    // The rows take 4 looks in turn.
    static constexpr int RowLooks = 4;

    std::vector<engine::Ref<BlindBoxOpenedItem>> openedItems;
    engine::Ref<engine::Text> totalText;
    glm::vec4 positiveColor{0.17f, 0.64f, 0.3f, 1.f};
    glm::vec4 negativeColor{0.88f, 0.28f, 0.28f, 1.f};
    int indexVisual = 0;
    float totalProfit = 0.f;

    // Empty and hidden.
    void ResetState();
    void AddItem(const std::string& icon, const std::string& name, float profit);
    // Shows the total and the rows; the tween ends when the rows are in.
    engine::Tween Show();

    // The total line of a total.
    static std::string TotalText(float total, const glm::vec4& positive, const glm::vec4& negative);
};
