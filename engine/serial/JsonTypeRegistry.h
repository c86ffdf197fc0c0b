#pragma once

#include <concepts>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <typeinfo>
#include <unordered_map>

#include "engine/core/FactoryRegistry.h"
#include "engine/core/TypeName.h"
#include "engine/serial/JsonFwd.h"
#include "engine/serial/JsonMember.h"

namespace engine {

class JsonTextWriter;

namespace detail {
template <JsonRecord T>
void WriteElementText(JsonTextWriter& out, const T& element, std::string_view typeKey,
                      const std::string& typeName);
}  // namespace detail

// The closed set of types a polymorphic list may hold. Construction goes through a FactoryRegistry, so
// stored text only ever picks among what the code registered; beside each factory sits the code that
// writes and reads that type's members. Register where Json.h is included (the codecs live there).
template <class Base>
class JsonTypeRegistry {
    static_assert(std::is_polymorphic_v<Base>, "elements are told apart by their dynamic type");

public:
    template <class Derived>
    requires std::derived_from<Derived, Base> && JsonRecord<Derived>
    void Register(const std::string& name) {
        if (codecs_.count(typeid(Derived)) != 0) {
            throw std::logic_error("JsonTypeRegistry: " + name + " names a type that is already registered");
        }
        factories_.template Register<Derived>(name);
        codecs_.emplace(typeid(Derived),
                        Codec{name,
                              [](Json& out, const Base& element) {
                                  JsonCodec<Derived>::Write(out, static_cast<const Derived&>(element));
                              },
                              [](const Json& in, Base& element) {
                                  JsonCodec<Derived>::Read(in, static_cast<Derived&>(element));
                              },
                              [](JsonTextWriter& out, const Base& element, std::string_view typeKey,
                                 const std::string& typeName) {
                                  detail::WriteElementText(out, static_cast<const Derived&>(element), typeKey,
                                                           typeName);
                              }});
    }

    template <class Derived>
    void Register() {
        Register<Derived>(TypeName<Derived>());
    }

    const FactoryRegistry<Base>& Factories() const { return factories_; }

    // The name element's type was registered under; nullptr when it was not.
    const std::string* NameOf(const Base& element) const {
        const Codec* codec = Find(element);
        return codec ? &codec->name : nullptr;
    }

    // Writes element's members as an object; its type must be registered.
    void Write(Json& out, const Base& element) const {
        const Codec* codec = Find(element);
        if (!codec) {
            throw std::logic_error("JsonTypeRegistry: an element's type is not registered");
        }
        codec->write(out, element);
    }

    // Writes element as an object of its registered name under typeKey followed by its members, the
    // text of the tree a polymorphic list's element is stored as; its type must be registered.
    void WriteText(JsonTextWriter& out, const Base& element, std::string_view typeKey) const {
        const Codec* codec = Find(element);
        if (!codec) {
            throw std::logic_error("JsonTypeRegistry: an element's type is not registered");
        }
        codec->writeText(out, element, typeKey, codec->name);
    }

    // A new element of the named type with the members in `in` read into it; nullptr when the name is
    // not one of ours.
    std::unique_ptr<Base> Read(const std::string& name, const Json& in) const {
        auto element = factories_.Create(name);
        if (element) {
            Find(*element)->read(in, *element);
        }
        return element;
    }

private:
    struct Codec {
        std::string name;
        void (*write)(Json&, const Base&);
        void (*read)(const Json&, Base&);
        void (*writeText)(JsonTextWriter&, const Base&, std::string_view, const std::string&);
    };

    const Codec* Find(const Base& element) const {
        auto it = codecs_.find(typeid(element));
        return it == codecs_.end() ? nullptr : &it->second;
    }

    FactoryRegistry<Base> factories_;
    std::unordered_map<std::type_index, Codec> codecs_;
};

}  // namespace engine
