#include "game/framework/uimanager/ILocationGenerated.h"

#include <typeindex>

#include "engine/core/GameObject.h"
#include "engine/core/TypeName.h"
#include "game/framework/uimanager/IPopup.h"

namespace Vantor::UIManager::Runtime {
namespace {

std::string NamespaceOf(const std::string& fullName) {
    const auto lastDot = fullName.rfind('.', fullName.find('<'));
    return lastDot == std::string::npos ? std::string() : fullName.substr(0, lastDot);
}

}  // namespace

std::string ILocationGenerated::ConstructorCall(std::string_view className, std::string_view argument) {
    std::string code(className);
    code += "(\"";
    for (const char c : argument) {
        if (c == '"' || c == '\\') {
            code += '\\';
        }
        code += c;
    }
    code += "\")";
    return code;
}

std::vector<std::string> ILocationGenerated::NamespacesOf(const engine::Component& carrier) {
    std::vector<std::string> namespaces{NamespaceOf(engine::FullTypeName(std::type_index(typeid(carrier))))};
    if (const auto* popup = carrier.GetGameObject().GetComponent<IPopup>()) {
        std::string popupNamespace = NamespaceOf(engine::FullTypeName(std::type_index(typeid(*popup))));
        if (!popupNamespace.empty()) {
            namespaces.push_back(std::move(popupNamespace));
        }
    }
    return namespaces;
}

}  // namespace Vantor::UIManager::Runtime
