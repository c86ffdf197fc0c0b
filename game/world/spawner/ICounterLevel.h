#pragma once

// The counter whose look follows the counter licences: each licence bought makes it one level longer.
class ICounterLevel {
public:
    virtual ~ICounterLevel() = default;

    virtual void LevelUp() = 0;
};
