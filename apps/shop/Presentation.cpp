/*
 * Ties a window to a running engine: the constructor attaches the renderer, lays the UI over it
 * and adds an input handler, and the destructor undoes this. In each frame the caller runs
 * PumpEvents, then the engine's Step, then Present.
 */
#include "Presentation.h"

#include <cstdint>

#include "engine/input/Input.h"
#include "engine/input/MouseButton.h"
#include "engine/render/Screenshot.h"
#include "engine/runtime/Engine.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Screen.h"
#include "engine/ui/UiSystem.h"

Presentation::Presentation(engine::Engine& engine, const engine::WindowSettings& settings)
    : engine_(engine), context_(settings), ui_(engine.Ui()), focus_(engine) {
    context_.Attach(engine.Loop(), engine.Rendering());
    context_.GetRenderer().AddOverlay(ui_);
    ui_.SetTextureResolver([this](const std::string& key) {
        const auto id = context_.GetRenderer().TextureId(engine_.Rendering(), key);
        return reinterpret_cast<ImTextureID>(static_cast<std::uintptr_t>(id));
    });
    // Runs after the input state took this frame's events (its handler was added first).
    inputHandler_ = engine.Loop().AddHandler(engine::FramePhase::Input, [this] {
        // The size is compared in each frame, so a resized window reaches the screen, the input
        // state and the pointer in the same frame.
        const glm::ivec2 size = context_.GetWindow().DrawableSize();
        if (size.x != engine::Screen::Width() || size.y != engine::Screen::Height()) {
            engine::Screen::SetResolution(size.x, size.y);
        }
        engine_.GetInput().SetScreenSize(size.x, size.y);
        engine_.Ui().Events().SetPointer(engine::Input::MousePosition(),
                                         engine::Input::GetMouseButton(engine::MouseButton::Left));
    });
}

Presentation::~Presentation() {
    // The handler captures this and the renderer refers to ui_, so both are withdrawn while the
    // members still exist.
    engine_.Loop().RemoveHandler(inputHandler_);
    context_.GetRenderer().RemoveOverlay(ui_);
    context_.GetRenderer().Detach();
}

bool Presentation::PumpEvents() {
    return !context_.PollEvents([this](const SDL_Event& event) {
        engine::Input::ProcessEvent(event);
        focus_.OnEvent(event);
    });
}

void Presentation::Present(const std::filesystem::path& screenshot) {
    if (!screenshot.empty()) {
        // Captured before presenting, as GL leaves the back buffer undefined after a swap.
        engine::Screenshot::SavePng(engine::Screenshot::Capture(context_.GetRenderer()), screenshot);
    }
    context_.Present();
}
