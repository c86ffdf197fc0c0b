#pragma once

// The price tag of a shelf level, built in code: a small label on the board's front edge.

namespace engine {
class GameObject;
}
class HorizontalPartition;

namespace ShelfPriceTagNames {
inline constexpr const char* Tag = "PriceTag";
}

// `board` is the height of the level's board and `front` the z of its front edge, in the level's
// space; the level faces +z.
void BuildShelfPriceTag(engine::GameObject& level, HorizontalPartition& partition, float board, float front);
