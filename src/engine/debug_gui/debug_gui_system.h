#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/geometry.h"
#include "engine/input/touch.h"
#include "engine/scene/world.h"

class GuiPainter;
struct ImGuiContext;

/// Runs the GUI library for debug screens. It costs nothing until one is shown, and needs no graphics until drawn.
class DebugGuiSystem final : public System, private TouchClaimant {
public:
    /// A text, control or box of the last frame. The area is in pixels from the bottom left.
    struct Shown {
        std::string text;
        Rect area;
    };

    DebugGuiSystem();
    ~DebugGuiSystem() override;

    void BeginFrame() override;
    void EndFrame() override;
    /// Over the finished picture.
    void Draw();

    /// For tests, which click on what they find here.
    const std::vector<Shown>& LastShown() const { return shown; }

    /// For the controls. Their places are from the top left.
    void OpenFrame();
    void NotePanel(Vec2 topLeft, Vec2 size);
    void NoteShown(std::string_view text, Vec2 topLeft, Vec2 size);

private:
    bool ClaimTouch(const Touch& touch) override;
    bool ClaimWheel(Vec2 position, float notches) override;
    bool IsOnPanel(Vec2 position) const;
    void CreateContext();
    void FeedInput();

    enum class Stage { Unused, Open, Finished };

    ImGuiContext* context = nullptr;
    std::unique_ptr<GuiPainter> painter;
    Stage stage = Stage::Unused;  // of this frame
    std::vector<Rect> panels;
    std::vector<Shown> shown;
    std::optional<int> finger;  // that works the controls
    float wheelNotches = 0;
};
