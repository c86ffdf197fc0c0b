#include "game/framework/core/TypeCache.h"

#include <algorithm>
#include <stdexcept>

namespace Vantor::Core::Runtime {
namespace {

bool Contains(const std::vector<std::string>& list, const std::string& name) {
    return std::find(list.begin(), list.end(), name) != list.end();
}

// `propertyType` takes a value of `candidate`.
bool Accepts(const TypeCache::TypeInfo& propertyType, const TypeCache::TypeInfo& candidate) {
    return Contains(candidate.assignableTo, propertyType.name);
}

// `candidate` is a class derived from the class `propertyType` (not the same one).
bool DerivesFrom(const TypeCache::TypeInfo& candidate, const TypeCache::TypeInfo& propertyType) {
    return !propertyType.isInterface && candidate.name != propertyType.name &&
           Contains(candidate.assignableTo, propertyType.name);
}

}  // namespace

std::deque<TypeCache::TypeInfo>& TypeCache::types() {
    static std::deque<TypeInfo> registered;
    return registered;
}

std::map<std::pair<std::string, std::vector<std::string>>, TypeCache::TypeInfo>& TypeCache::closedForms() {
    static std::map<std::pair<std::string, std::vector<std::string>>, TypeInfo> forms;
    return forms;
}

std::map<std::string, std::vector<const TypeCache::TypeInfo*>>& TypeCache::types_map() {
    static std::map<std::string, std::vector<const TypeInfo*>> cache;
    return cache;
}

void TypeCache::Add(TypeInfo info) {
    if (Find(info.name)) {
        throw std::logic_error("TypeCache: " + info.name + " is already registered");
    }
    types().push_back(std::move(info));
}

void TypeCache::RegisterGenericDefinition(const std::string& name, int arity, bool isInterface) {
    Add(TypeInfo{name, isInterface, isInterface, {}, arity, {}});
}

void TypeCache::AddClosedForm(const std::string& definition, TypeInfo closed) {
    if (Find(closed.name)) {
        throw std::logic_error("TypeCache: " + closed.name + " is already registered");
    }
    auto arguments = closed.genericArguments;
    closedForms().emplace(std::pair{definition, std::move(arguments)}, std::move(closed));
}

const TypeCache::TypeInfo* TypeCache::Find(const std::string& name) {
    for (const TypeInfo& info : types()) {
        if (info.name == name) {
            return &info;
        }
    }
    for (const auto& [key, info] : closedForms()) {
        if (info.name == name) {
            return &info;
        }
    }
    return nullptr;
}

std::vector<std::vector<std::string>> TypeCache::Permutations(const std::vector<std::string>& types,
                                                              int length) {
    std::vector<std::vector<std::string>> result;
    if (length < 1) {
        return result;
    }
    if (length == 1) {
        for (const std::string& type : types) {
            result.push_back({type});
        }
        return result;
    }
    for (const auto& shorter : Permutations(types, length - 1)) {
        for (const std::string& type : types) {
            if (!Contains(shorter, type)) {
                auto longer = shorter;
                longer.push_back(type);
                result.push_back(std::move(longer));
            }
        }
    }
    return result;
}

bool TypeCache::TryCreate(const TypeInfo& type, const TypeInfo& propertyType, const TypeInfo*& result) {
    result = nullptr;
    if (type.isInterface || type.isAbstract) {
        return false;
    }
    // The first closed form of a generic definition, over the property type's own arguments, that
    // passes `test`; then the type itself.
    const auto match = [&](auto test) {
        if (type.genericArity > 0) {
            for (const auto& selection : Permutations(propertyType.genericArguments, type.genericArity)) {
                const auto closed = closedForms().find({type.name, selection});
                if (closed != closedForms().end() && test(closed->second)) {
                    result = &closed->second;
                    return true;
                }
            }
        }
        if (test(type)) {
            result = &type;
            return true;
        }
        return false;
    };
    if (propertyType.isInterface &&
        match([&](const TypeInfo& candidate) { return Accepts(propertyType, candidate); })) {
        return true;
    }
    return match([&](const TypeInfo& candidate) { return DerivesFrom(candidate, propertyType); });
}

const std::vector<const TypeCache::TypeInfo*>& TypeCache::SubClassTypes(const std::string& propertyType) {
    auto& cache = types_map();
    if (const auto found = cache.find(propertyType); found != cache.end()) {
        return found->second;
    }
    std::vector<const TypeInfo*> candidates{nullptr};
    if (const TypeInfo* property = Find(propertyType)) {
        for (const TypeInfo& type : types()) {
            const TypeInfo* result = nullptr;
            if (TryCreate(type, *property, result)) {
                candidates.push_back(result);
            }
        }
    }
    return cache.emplace(propertyType, std::move(candidates)).first->second;
}

}  // namespace Vantor::Core::Runtime
