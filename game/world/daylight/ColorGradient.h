#pragma once

#include <vector>

#include <glm/glm.hpp>

// A colour over 0..1 given by keys, blended linearly between them and held beyond the end keys.
class ColorGradient {
public:
    struct Key {
        float time;
        glm::vec3 color;
    };

    ColorGradient() = default;
    // Keys in any order; an empty gradient is white everywhere.
    explicit ColorGradient(std::vector<Key> keys);

    glm::vec3 Evaluate(float time) const;

private:
    std::vector<Key> keys_;
};
