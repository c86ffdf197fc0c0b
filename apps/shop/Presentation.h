#pragma once

#include <filesystem>
#include <memory>

#include "engine/render/RenderContext.h"
#include "engine/runtime/FocusPause.h"
#include "engine/ui/UiRenderer.h"

namespace engine {
class Engine;
}

// The window side of a run: the GL window and renderer, the UI drawn over the scene, and SDL
// input fed to the engine's input state and the UI's pointer at the start of each frame; the
// window's focus pauses and resumes the application.
class Presentation {
public:
    // Throws engine::WindowError when no window can be had.
    Presentation(engine::Engine& engine, const engine::WindowSettings& settings);
    ~Presentation();
    Presentation(const Presentation&) = delete;
    Presentation& operator=(const Presentation&) = delete;

    // Hands pending window events to the input state; false once the window asks to close.
    bool PumpEvents();
    // Call after the engine's Step: optionally saves the drawn frame, then shows it.
    void Present(const std::filesystem::path& screenshot = {});

private:
    engine::Engine& engine_;
    engine::RenderContext context_;
    engine::UiRenderer ui_;
    engine::FocusPause focus_;
    std::uint64_t inputHandler_ = 0;
};
