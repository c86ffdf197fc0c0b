#pragma once

// A pack item that shows and grants its amount times a jackpot multiplier, drawn by its shop tab.
class IJackpotPackage {
public:
    virtual ~IJackpotPackage() = default;

    // Takes a new multiplier (1 for none) and redraws. Precondition: jackpotRdValue > 0.
    virtual void Init(float jackpotRdValue) = 0;
};
