#pragma once

// An interface piece whose look follows a jackpot multiplier.
class IOnJackpotDecor {
public:
    virtual ~IOnJackpotDecor() = default;

    virtual void OnJackpotDecor(float value) = 0;
};
