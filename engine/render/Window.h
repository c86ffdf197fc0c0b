#pragma once

#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>

#include <glm/glm.hpp>

struct SDL_Window;
union SDL_Event;

namespace engine {

struct WindowSettings {
    std::string title = "Shop";
    int width = 1280;
    int height = 720;
    bool resizable = true;
    bool vsync = true;
};

// No window or GL context could be made; what() carries SDL's reason.
class WindowError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// An SDL2 window with an OpenGL 3.3 core context (functions through libepoxy), current on the
// creating thread. Works on X11 (Xvfb too) and, with SDL_VIDEODRIVER=offscreen, with no display
// at all (EGL pbuffer). SDL's own signal handlers are turned off: the app installs its own.
class Window {
public:
    // Throws WindowError when SDL's video, the window or the context cannot be made.
    explicit Window(const WindowSettings& settings = {});
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    // Hands every pending event to `onEvent` (the input module's feed) and notes close
    // requests. Returns CloseRequested().
    bool PollEvents(const std::function<void(const SDL_Event&)>& onEvent);
    bool CloseRequested() const { return closeRequested_; }

    // Window size in screen units and framebuffer size in pixels (differ on high-DPI screens).
    glm::ivec2 Size() const;
    glm::ivec2 DrawableSize() const;
    void SetTitle(std::string_view title);
    void MakeCurrent();
    // Shows the frame; the back buffer is undefined afterwards, so read pixels before this.
    void SwapBuffers();
    // "x11", "offscreen", ...
    std::string VideoDriver() const;

    SDL_Window* Handle() const { return window_; }
    void* GlContext() const { return context_; }

private:
    SDL_Window* window_ = nullptr;
    void* context_ = nullptr;
    bool closeRequested_ = false;
};

}  // namespace engine
