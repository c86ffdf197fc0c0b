#pragma once

// The running instance of one engine part, published by its owner so that code below the owner
// reaches it without knowing who owns it.

#include <stdexcept>
#include <string>

#include "engine/core/TypeName.h"

namespace engine {

template <class T>
class CurrentInstance {
public:
    // The owner publishes the instance once it is whole and withdraws it (nullptr) before it goes.
    static void Publish(T* instance) { current_ = instance; }

    // nullptr when none is running.
    static T* Find() { return current_; }

    // Throws std::logic_error when none is running.
    static T& Get() {
        if (!current_) {
            throw std::logic_error("no running " + TypeName<T>());
        }
        return *current_;
    }

private:
    static inline T* current_ = nullptr;
};

}  // namespace engine
