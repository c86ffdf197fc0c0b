#pragma once

// A popup screen that takes a model before it shows (PopUpUtility::Show(popup, model)).
template <class T>
class IParamPopup {
public:
    virtual ~IParamPopup() = default;

    virtual T Model() const = 0;
    virtual void SetModel(T model) = 0;
};
