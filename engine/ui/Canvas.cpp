#include "engine/ui/Canvas.h"

#include "engine/camera/Camera.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/CurrentInstance.h"
#include "engine/core/GameObject.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"
#include "engine/ui/UiSystem.h"

namespace engine {
namespace {
const Canvas* EnabledCanvasAbove(const Canvas& canvas) {
    for (const Transform* node = canvas.GetTransform().Parent(); node; node = node->Parent()) {
        if (const auto* rect = node->GetGameObject().GetComponent<RectTransform>()) {
            if (const Canvas* found = rect->CanvasHere()) {
                return found;
            }
        }
    }
    return nullptr;
}
}  // namespace

RenderMode Canvas::GetRenderMode() const {
    return IsRootCanvas() ? renderMode_ : RootCanvas().renderMode_;
}

void Canvas::SetWorldCamera(Camera* camera) {
    worldCamera_ = camera;
}

bool Canvas::IsRootCanvas() const {
    return EnabledCanvasAbove(*this) == nullptr;
}

Canvas& Canvas::RootCanvas() {
    return const_cast<Canvas&>(static_cast<const Canvas*>(this)->RootCanvas());
}

const Canvas& Canvas::RootCanvas() const {
    const Canvas* root = this;
    while (const Canvas* above = EnabledCanvasAbove(*root)) {
        root = above;
    }
    return *root;
}

float Canvas::ScaleFactor() const {
    return RootCanvas().scaleFactor_;
}

glm::vec2 Canvas::CanvasSize() const {
    return Screen::Size() / ScaleFactor();
}

void Canvas::DriveTransform() {
    if (!IsRootCanvas()) {
        return;
    }
    const auto* scaler = GetComponent<CanvasScaler>();
    scaleFactor_ = scaler && scaler->IsActiveAndEnabled() ? scaler->ComputeScaleFactor(Screen::Size()) : 1.f;
    Transform& transform = GetTransform();
    const glm::vec3 position(Screen::Size() * 0.5f, 0.f);
    const glm::vec3 scale(scaleFactor_);
    // Only real changes: each write marks the whole subtree's matrices stale.
    if (transform.LocalPosition() != position) {
        transform.SetLocalPosition(position);
    }
    if (transform.LocalScale() != scale) {
        transform.SetLocalScale(scale);
    }
    if (transform.LocalRotation() != glm::quat(1.f, 0.f, 0.f, 0.f)) {
        transform.SetLocalRotation(glm::quat(1.f, 0.f, 0.f, 0.f));
    }
}

void Canvas::Awake() {
    if (!Enabled()) {
        GetRectTransform().uiComponents_.canvasDisabled = true;
    }
}

void Canvas::OnUiEnable() {
    enableStamp_ = CurrentInstance<ComponentRegistry>::Get().NextCreationStamp();
    UiSystem::Current().RegisterCanvas(*this);
    DriveTransform();
}

void Canvas::OnUiDisable() {
    UiSystem::Current().UnregisterCanvas(*this);
}

void Canvas::OnDestroy() {
    if (RectTransform* rect = FindRectTransform()) {
        rect->uiComponents_.canvasDisabled = false;
    }
}

}  // namespace engine
