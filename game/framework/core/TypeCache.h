#pragma once

#include <deque>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/TypeName.h"

namespace Vantor::Core::Runtime {

// Editor support: the concrete types a field of some type may hold. C++ cannot list the types of a
// program, so the types tooling may offer are registered here; the registry stands for "every type
// loaded". Types are known by their full names.
class TypeCache {
public:
    struct TypeInfo {
        std::string name;
        bool isInterface = false;
        bool isAbstract = false;
        // Every type a value of this one can be used as: itself, its base classes and interfaces.
        std::vector<std::string> assignableTo;
        // A generic type definition: how many arguments it takes (0 for any other type).
        int genericArity = 0;
        // A closed generic type: its arguments, in order.
        std::vector<std::string> genericArguments;
    };

    // A type with every class and interface it derives from, directly or not.
    template <class T, class... Bases>
    static void RegisterClass(bool isAbstract = false) {
        Add(TypeInfo{engine::FullTypeName<T>(),
                     false,
                     isAbstract,
                     std::vector<std::string>{engine::FullTypeName<T>(), engine::FullTypeName<Bases>()...},
                     0,
                     {}});
    }
    template <class T, class... Bases>
    static void RegisterInterface() {
        Add(TypeInfo{engine::FullTypeName<T>(),
                     true,
                     true,
                     std::vector<std::string>{engine::FullTypeName<T>(), engine::FullTypeName<Bases>()...},
                     0,
                     {}});
    }
    template <class... T>
    struct Bases {};

    // A generic definition such as "Pool" (or an interface such as "IPool"); it is what the registry
    // lists, not its closed forms.
    static void RegisterGenericDefinition(const std::string& name, int arity, bool isInterface = false);
    // A closed form of a generic definition, like Pool<int> of "Pool" (or a closed generic interface
    // a field may have), with its arguments and bases. Closed forms are found by name but, like any
    // constructed type, are not listed themselves.
    template <class Closed, class... Arguments, class... B>
    static void RegisterClosedForm(const std::string& definition, Bases<B...>, bool isInterface = false) {
        AddClosedForm(
            definition,
            TypeInfo{engine::FullTypeName<Closed>(), isInterface, isInterface,
                     std::vector<std::string>{engine::FullTypeName<Closed>(), engine::FullTypeName<B>()...},
                     0, std::vector<std::string>{engine::FullTypeName<Arguments>()...}});
    }

    // A leading null, then, in order of registration, what TryCreate makes of every registered type
    // for which it succeeds. Kept per property type from the first call on.
    static const std::vector<const TypeInfo*>& SubClassTypes(const std::string& propertyType);
    static bool TryCreate(const TypeInfo& type, const TypeInfo& propertyType, const TypeInfo*& result);
    // Ordered selections of `length` distinct entries of `types`, in the order they are built.
    static std::vector<std::vector<std::string>> Permutations(const std::vector<std::string>& types,
                                                              int length);

    // A listed type or a closed form; nullptr for a name that is neither.
    static const TypeInfo* Find(const std::string& name);

private:
    static void Add(TypeInfo info);
    static void AddClosedForm(const std::string& definition, TypeInfo closed);
    // What the registry lists, and the closed forms by definition and arguments.
    static std::deque<TypeInfo>& types();
    static std::map<std::pair<std::string, std::vector<std::string>>, TypeInfo>& closedForms();
    static std::map<std::string, std::vector<const TypeInfo*>>& types_map();
};

}  // namespace Vantor::Core::Runtime
