#pragma once

namespace Vantor::UIManager::Runtime {

class ILayout {
public:
    virtual ~ILayout() = default;
    virtual void Reorder() = 0;
};

}  // namespace Vantor::UIManager::Runtime
