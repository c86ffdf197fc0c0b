#pragma once

#include <cstddef>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/Ref.h"
#include "game/framework/serialization/Element.h"
#include "game/framework/serialization/SerializedKeyValue.h"

namespace Sarnel::Serialization {

// Entry<T> is the stored holder of one interface-typed element; Entry<> holds the conversions between a
// live field and its stored shadow of holders.
//
// Stored form (EntryCodec.h): {"engineObject": <path or null>, "systemObject": <object or null>}.
// A plain object is written with its registered class name under "$type" and its own members, and is
// read back through the closed registry EntryTypes<T>: a name that is not registered there reads as
// none and constructs nothing. An engine object is written as the path of its game object through its
// scene ("Store/Shelf 2"; see ScenePath) and read back as the first component at that path that
// implements T, or none. Scenes and templates are built in code, so only the plain form is ever stored
// in shipped data.
template <class T = void>
class Entry;

template <class T>
class Entry {
public:
    // An engine object (a component) when the element is one; empty otherwise.
    engine::Ref<T> engineObject;
    // Any other element; empty for an engine object or for no element.
    std::shared_ptr<T> systemObject;

    Element<T> Value() const {
        if (systemObject) {
            return Element<T>(systemObject);
        }
        if (engineObject) {
            return Element<T>(engineObject);
        }
        return {};
    }

    // Leaves at most one of the two fields set.
    void SetValue(const Element<T>& value) {
        if (value.IsEngineObject()) {
            engineObject = value.EngineObject();
            systemObject.reset();
        } else {
            systemObject = value.PlainObject();
            engineObject.Reset();
        }
    }
};

template <>
class Entry<void> {
public:
    template <class T>
    using Holder = std::unique_ptr<Entry<T>>;

    // Value form: a missing holder is created, an existing one reused.
    template <class T>
    static void Serialize(Holder<T>& entry, const Element<T>& value) {
        if (!entry) {
            entry = std::make_unique<Entry<T>>();
        }
        entry->SetValue(value);
    }
    template <class T>
    static void Deserialize(const Holder<T>& entry, Element<T>& value) {
        value = entry ? entry->Value() : Element<T>{};
    }

    // List form, which also serves fixed-length fields (arrays): the stored list and the holders
    // already in it are reused, trimmed from the end or padded with empty holders.
    template <class T>
    static void Serialize(std::vector<Holder<T>>& entries, const std::vector<Element<T>>& values) {
        entries.resize(values.size());
        for (std::size_t i = 0; i < values.size(); ++i) {
            Serialize(entries[i], values[i]);
        }
    }
    template <class T>
    static void Deserialize(const std::vector<Holder<T>>& entries, std::vector<Element<T>>& values) {
        values.resize(entries.size());
        for (std::size_t i = 0; i < entries.size(); ++i) {
            Deserialize(entries[i], values[i]);
        }
    }

    // Copy form: the stored side holds the elements themselves.
    template <class T>
    static void Serialize(std::vector<T>& stored, const std::vector<T>& values) {
        CopyInto(stored, values);
    }
    template <class T>
    static void Deserialize(const std::vector<T>& stored, std::vector<T>& values) {
        CopyInto(values, stored);
    }

    // Dictionary forms: either part of a pair may be a holder. Pairs already stored under a key are
    // reused; the stored order becomes the dictionary's enumeration order.
    template <class K, class V, class Map>
    static void Serialize(std::vector<SerializedKeyValue<K, V>>& stored, const Map& dictionary) {
        std::vector<SerializedKeyValue<K, V>> previous = std::move(stored);
        std::vector<bool> taken(previous.size(), false);
        stored.clear();
        for (const auto& [key, value] : dictionary) {
            SerializedKeyValue<K, V> pair;
            for (std::size_t i = 0; i < previous.size(); ++i) {
                if (!taken[i] && ReadPart(previous[i].Key) == key) {
                    taken[i] = true;
                    pair = std::move(previous[i]);
                    break;
                }
            }
            StorePart(pair.Key, key);
            StorePart(pair.Value, value);
            stored.push_back(std::move(pair));
        }
    }
    // True when every stored pair went in; a pair with no key is left out, and of several pairs with
    // one key the first stays.
    template <class K, class V, class Map>
    static bool Deserialize(const std::vector<SerializedKeyValue<K, V>>& stored, Map& dictionary) {
        dictionary.clear();
        bool complete = true;
        for (const auto& pair : stored) {
            auto key = ReadPart(pair.Key);
            if (IsNone(key) || dictionary.find(key) != dictionary.end()) {
                complete = false;
                continue;
            }
            dictionary.emplace(std::move(key), ReadPart(pair.Value));
        }
        return complete;
    }

private:
    template <class T>
    static void CopyInto(std::vector<T>& target, const std::vector<T>& source) {
        target.resize(source.size());
        for (std::size_t i = 0; i < source.size(); ++i) {
            target[i] = source[i];
        }
    }

    template <class T>
    static void StorePart(Holder<T>& stored, const Element<T>& live) {
        Serialize(stored, live);
    }
    template <class P>
    static void StorePart(P& stored, const P& live) {
        stored = live;
    }

    template <class T>
    static Element<T> ReadPart(const Holder<T>& stored) {
        Element<T> live;
        Deserialize(stored, live);
        return live;
    }
    template <class P>
    static const P& ReadPart(const P& stored) {
        return stored;
    }

    template <class T>
    static bool IsNone(const Element<T>& key) {
        return !key;
    }
    template <class P>
    static bool IsNone(const P&) {
        return false;
    }
};

}  // namespace Sarnel::Serialization
