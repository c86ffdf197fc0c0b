#include "engine/ui/UiRenderer.h"

#include <backends/imgui_impl_opengl3.h>

#include "engine/core/Log.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/ImGuiPainter.h"
#include "engine/ui/Screen.h"
#include "engine/ui/UiFonts.h"
#include "engine/ui/UiSystem.h"

namespace engine {
namespace {

// Makes a context current for a scope, then restores the one before.
class ContextScope {
public:
    explicit ContextScope(ImGuiContext* context) : previous_(ImGui::GetCurrentContext()) {
        ImGui::SetCurrentContext(context);
    }
    ~ContextScope() { ImGui::SetCurrentContext(previous_); }
    ContextScope(const ContextScope&) = delete;
    ContextScope& operator=(const ContextScope&) = delete;

private:
    ImGuiContext* previous_;
};

}  // namespace

UiRenderer::UiRenderer(UiSystem& ui) : ui_(ui), context_(nullptr) {
    ImGuiContext* previous = ImGui::GetCurrentContext();
    context_ = ImGui::CreateContext(&UiFonts::Shared().Atlas());
    ImGuiIO& io = ImGui::GetIO();
    io.IniFilename = nullptr;
    io.LogFilename = nullptr;
    // Large UIs pass 64k vertices; the GL3 backend draws with vertex offsets on GL 3.3.
    io.BackendFlags |= ImGuiBackendFlags_RendererHasVtxOffset;
    ImGui::SetCurrentContext(previous);
}

UiRenderer::~UiRenderer() {
    ImGuiContext* previous = ImGui::GetCurrentContext();
    ImGui::SetCurrentContext(context_);
    if (glStarted_) {
        ImGui_ImplOpenGL3_Shutdown();
    }
    ImGui::DestroyContext(context_);
    ImGui::SetCurrentContext(previous == context_ ? nullptr : previous);
}

ImDrawData& UiRenderer::BuildDrawData() {
    ContextScope scope(context_);
    ImGuiIO& io = ImGui::GetIO();
    const glm::vec2 screen = Screen::Size();
    io.DisplaySize = ImVec2(screen.x, screen.y);
    io.DeltaTime = 1.f / 60.f;  // ImGui's own widgets are not used, so its clock does not matter
    ImGui::NewFrame();

    ui_.UpdateLayout();
    ui_.BuildDrawOrder(order_);
    ImGuiPainter painter(*ImGui::GetBackgroundDrawList(), UiFonts::Shared(), resolver_, screen.y);
    int clip = -1;
    for (const UiDrawItem& item : order_.items) {
        if (!item.visible) {
            continue;
        }
        if (item.clip != clip) {
            clip = item.clip;
            painter.SetClip(clip >= 0 ? &order_.clips[static_cast<std::size_t>(clip)].screenBounds : nullptr);
        }
        painter.SetTransform(item.localToScreen);
        item.graphic->Paint(painter, {item.localRect, item.alpha});
    }
    painter.Finish();
    ImGui::Render();
    return *ImGui::GetDrawData();
}

void UiRenderer::Render(int framebufferWidth, int framebufferHeight) {
    if (glFailed_) {
        return;
    }
    ContextScope scope(context_);
    if (!glStarted_) {
        glStarted_ = ImGui_ImplOpenGL3_Init("#version 330 core");
        if (!glStarted_) {
            glFailed_ = true;
            Log::Error("UI renderer: the OpenGL 3 backend did not start; the UI is not drawn");
            return;
        }
    }
    ImGui_ImplOpenGL3_NewFrame();  // uploads the font atlas the first time
    ImDrawData& data = BuildDrawData();
    if (data.DisplaySize.x > 0.f && data.DisplaySize.y > 0.f) {
        data.FramebufferScale = ImVec2(static_cast<float>(framebufferWidth) / data.DisplaySize.x,
                                       static_cast<float>(framebufferHeight) / data.DisplaySize.y);
    }
    ImGui_ImplOpenGL3_RenderDrawData(&data);
}

}  // namespace engine
