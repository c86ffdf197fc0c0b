#pragma once

// How holders are written to JSON and read back (the format is described in Entry.h). Include it where
// records with holders are read or written, beside engine/serial/Json.h.

#include <memory>
#include <stdexcept>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/TypeName.h"
#include "engine/serial/Json.h"
#include "game/framework/serialization/Entry.h"
#include "game/framework/serialization/EntryTypes.h"
#include "game/framework/serialization/ScenePath.h"

template <class T>
struct engine::JsonCodec<std::unique_ptr<Sarnel::Serialization::Entry<T>>> {
    using Holder = std::unique_ptr<Sarnel::Serialization::Entry<T>>;
    static constexpr const char* kTypeKey = "$type";

    static void Write(Json& out, const Holder& entry) {
        if (!entry) {
            out = nullptr;
            return;
        }
        out = Json::object();
        WriteEngineObject(out["engineObject"], entry->engineObject);
        WriteSystemObject(out["systemObject"], entry->systemObject);
    }

    static void Read(const Json& in, Holder& entry) {
        detail::Expect(in.is_object(), in, "an object");
        auto read = std::make_unique<Sarnel::Serialization::Entry<T>>();
        if (auto it = in.find("engineObject"); it != in.end() && !it->is_null()) {
            detail::ReadWithin("engineObject", [&] { read->engineObject = ReadEngineObject(*it); });
        }
        if (auto it = in.find("systemObject"); it != in.end() && !it->is_null()) {
            detail::ReadWithin("systemObject", [&] { read->systemObject = ReadSystemObject(*it); });
        }
        entry = std::move(read);
    }

private:
    static void WriteEngineObject(Json& out, const Ref<T>& object) {
        const auto* component = object ? dynamic_cast<const Component*>(object.LifeBlock()->object) : nullptr;
        out = component ? Json(Sarnel::Serialization::ScenePath::Of(component->GetGameObject()))
                        : Json(nullptr);
    }

    static void WriteSystemObject(Json& out, const std::shared_ptr<T>& object) {
        if (!object) {
            out = nullptr;
            return;
        }
        const auto& types = Sarnel::Serialization::EntryTypes<T>::Json();
        const std::string* name = types.NameOf(*object);
        if (!name) {
            throw std::logic_error("Entry<" + FullTypeName<T>() + "> holds a " +
                                   FullTypeName(typeid(*object)) +
                                   ", which is not registered in its EntryTypes");
        }
        Json members;
        types.Write(members, *object);
        out = Json::object();
        out[kTypeKey] = *name;
        out.update(members);
    }

    static Ref<T> ReadEngineObject(const Json& in) {
        detail::Expect(in.is_string(), in, "a scene path");
        const std::string& path = in.get_ref<const std::string&>();
        if (GameObject* object = Sarnel::Serialization::ScenePath::Find(path)) {
            for (const auto& component : object->Components()) {
                if (T* match = dynamic_cast<T*>(component.get())) {
                    return Ref<T>::Of(component.get(), match);
                }
            }
        }
        Log::Warning("Entry: nothing at '" + path + "' is a " + FullTypeName<T>() +
                     "; the element reads as none");
        return {};
    }

    static std::shared_ptr<T> ReadSystemObject(const Json& in) {
        const std::string& name = detail::StoredTypeName(in, kTypeKey);
        std::shared_ptr<T> object = Sarnel::Serialization::EntryTypes<T>::Json().Read(name, in);
        if (!object) {
            Log::Warning("Entry: '" + name + "' is not a known " + FullTypeName<T>() +
                         "; the element reads as none");
        }
        return object;
    }
};
