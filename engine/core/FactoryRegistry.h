#pragma once

#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/TypeName.h"

namespace engine {

// A closed set of constructible types under a base, by name. Stored text can only pick among
// what the code registered; an unknown name constructs nothing.
template <class Base>
class FactoryRegistry {
public:
    using Factory = std::function<std::unique_ptr<Base>()>;

    void Register(const std::string& name, Factory factory) {
        if (!factory) {
            throw std::invalid_argument("FactoryRegistry: empty factory for " + name);
        }
        if (!factories_.emplace(name, std::move(factory)).second) {
            throw std::logic_error("FactoryRegistry: " + name + " is already registered");
        }
    }

    template <class Derived>
    void Register() {
        Register(TypeName<Derived>(), [] { return std::make_unique<Derived>(); });
    }

    template <class Derived>
    void Register(const std::string& name) {
        Register(name, [] { return std::make_unique<Derived>(); });
    }

    bool Contains(const std::string& name) const { return factories_.count(name) != 0; }

    // nullptr when the name is not one of ours.
    std::unique_ptr<Base> Create(const std::string& name) const {
        auto it = factories_.find(name);
        return it == factories_.end() ? nullptr : it->second();
    }

    std::vector<std::string> Names() const {
        std::vector<std::string> names;
        names.reserve(factories_.size());
        for (const auto& [name, factory] : factories_) {
            names.push_back(name);
        }
        return names;
    }

private:
    std::map<std::string, Factory> factories_;
};

}  // namespace engine
