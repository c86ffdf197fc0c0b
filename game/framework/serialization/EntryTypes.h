#pragma once

#include <concepts>
#include <stdexcept>
#include <string>
#include <typeinfo>
#include <vector>

#include "engine/core/TypeName.h"
#include "engine/serial/JsonMember.h"
#include "engine/serial/JsonTypeRegistry.h"

namespace Sarnel::Serialization {

// The closed set of plain classes that a holder of element type T may store, by name. Code registers
// them; stored text only picks among them. Registering the same class under the same name again does
// nothing, so start-up code may run more than once in a process.
template <class T>
class EntryTypes {
public:
    EntryTypes() = delete;

    template <class Derived>
    requires std::derived_from<Derived, T> && engine::JsonRecord<Derived>
    static void Register(const std::string& name) {
        State& state = Get();
        for (const auto& known : state.known) {
            if (*known.type == typeid(Derived) && known.name == name) {
                return;
            }
        }
        state.json.template Register<Derived>(name);
        state.known.push_back(Known{&typeid(Derived), name});
    }

    // Under the class's full name, e.g. "Vantor.Dravo.Runtime.Music".
    template <class Derived>
    static void Register() {
        Register<Derived>(engine::FullTypeName<Derived>());
    }

    static const engine::JsonTypeRegistry<T>& Json() { return Get().json; }

    // The registered classes, in registration order.
    static std::vector<const std::type_info*> Types() {
        std::vector<const std::type_info*> types;
        for (const auto& known : Get().known) {
            types.push_back(known.type);
        }
        return types;
    }

private:
    struct Known {
        const std::type_info* type;
        std::string name;
    };
    struct State {
        engine::JsonTypeRegistry<T> json;
        std::vector<Known> known;
    };

    static State& Get() {
        static State state;
        return state;
    }
};

}  // namespace Sarnel::Serialization
