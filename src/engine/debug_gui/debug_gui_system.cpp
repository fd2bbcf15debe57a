/*
 * Runs at most one ImGui frame for each engine frame, and only when a control asks for it.
 * BeginFrame clears the stage and the noted areas, the first OpenFrame feeds input and starts the
 * library's frame, EndFrame turns it into triangles, and Draw paints them. The panels noted in one
 * frame decide which touches and wheel turns are claimed before the next BeginFrame; a claimed
 * finger then acts as the left mouse button.
 */
#include "engine/debug_gui/debug_gui_system.h"

#include <imgui.h>

#include "engine/debug_gui/gui_painter.h"
#include "engine/input/input.h"
#include "engine/platform/screen.h"
#include "engine/scene/time.h"

namespace {

constexpr float FONT_HEIGHT = 13;  // points

constexpr std::pair<ImGuiKey, Key> EDITING_KEYS[]{
    {ImGuiKey_Tab, Key::Tab},       {ImGuiKey_LeftArrow, Key::Left},      {ImGuiKey_RightArrow, Key::Right},
    {ImGuiKey_Delete, Key::Delete}, {ImGuiKey_Backspace, Key::Backspace}, {ImGuiKey_Enter, Key::Return},
};

// Turns an area measured from the top left into one from the bottom left: on a screen 600 high, a
// top of 10 and a height of 100 put the bottom edge at 490.
Rect ScreenArea(Vec2 topLeft, Vec2 size) {
    const Vec2 bottomLeft(topLeft.x, Screen::Size().y - topLeft.y - size.y);
    return {bottomLeft, bottomLeft + size};
}

}  // namespace

DebugGuiSystem::DebugGuiSystem() {
    Input::AddClaimant(*this);
}

DebugGuiSystem::~DebugGuiSystem() {
    Input::RemoveClaimant(*this);
    if (context) ImGui::DestroyContext(context);
}

// A frame still open here did not reach EndFrame. It is closed without being rendered, since the
// library needs one frame ended before the next starts.
void DebugGuiSystem::BeginFrame() {
    // Input has had its turn, so the last frame's panels have claimed their touches.
    if (stage == Stage::Open) ImGui::EndFrame();
    stage = Stage::Unused;
    panels.clear();
    shown.clear();
}

void DebugGuiSystem::OpenFrame() {
    if (stage == Stage::Open) return;
    if (!context) CreateContext();
    FeedInput();
    ImGui::NewFrame();
    stage = Stage::Open;
}

void DebugGuiSystem::EndFrame() {
    if (stage != Stage::Open) return;
    ImGui::Render();
    stage = Stage::Finished;
}

void DebugGuiSystem::Draw() {
    if (stage != Stage::Finished) return;
    // Made at the first draw, because its constructor calls OpenGL while the rest of the frame
    // does without.
    if (!painter) painter = std::make_unique<GuiPainter>(*ImGui::GetIO().Fonts);
    painter->Paint(*ImGui::GetDrawData());
}

void DebugGuiSystem::NotePanel(Vec2 topLeft, Vec2 size) {
    panels.push_back(ScreenArea(topLeft, size));
}

void DebugGuiSystem::NoteShown(std::string_view text, Vec2 topLeft, Vec2 size) {
    shown.push_back({std::string(text), ScreenArea(topLeft, size)});
}

bool DebugGuiSystem::ClaimTouch(const Touch& touch) {
    if (!IsOnPanel(touch.position)) return false;
    finger = touch.finger;
    return true;
}

bool DebugGuiSystem::ClaimWheel(Vec2 position, float notches) {
    if (!IsOnPanel(position)) return false;
    wheelNotches = notches;
    return true;
}

bool DebugGuiSystem::IsOnPanel(Vec2 position) const {
    return std::ranges::any_of(panels, [position](const Rect& panel) { return panel.Contains(position); });
}

void DebugGuiSystem::CreateContext() {
    context = ImGui::CreateContext();
    ImGuiIO& io = ImGui::GetIO();
    io.IniFilename = nullptr;
    // The library finds a key's state by its index in KeysDown. The engine's key value serves as
    // that index, and FeedInput fills the same slots.
    for (const auto& [guiKey, key] : EDITING_KEYS) io.KeyMap[guiKey] = static_cast<int>(key);

    ImFontConfig font;
    font.SizePixels = FONT_HEIGHT * Screen::PixelDensity();
    io.Fonts->AddFontDefault(&font);
    io.Fonts->Build();
    ImGui::GetStyle().ScaleAllSizes(Screen::PixelDensity());
}

void DebugGuiSystem::FeedInput() {
    const std::span<const Touch> touches = Input::Touches();
    const auto touch = std::ranges::find_if(touches, [this](const Touch& each) { return each.finger == finger; });
    const Vec2 pointer = touch != touches.end() ? touch->position : Input::MousePosition();
    // Released only after the pointer was taken from the touch, so that the button goes up where
    // the finger was lifted.
    if (touch == touches.end() || touch->phase == TouchPhase::Ended) finger.reset();

    ImGuiIO& io = ImGui::GetIO();
    io.DisplaySize = {Screen::Size().x, Screen::Size().y};
    io.DeltaTime = std::max(Time::UnscaledDelta(), 1e-4f);  // the library insists on some
    io.MousePos = {pointer.x, Screen::Size().y - pointer.y};
    io.MouseDown[ImGuiMouseButton_Left] = finger.has_value();
    // Taken and reset together, so that one turn of the wheel scrolls in one frame only.
    io.MouseWheel = std::exchange(wheelNotches, 0);
    for (const auto& [guiKey, key] : EDITING_KEYS) io.KeysDown[static_cast<int>(key)] = Input::KeyHeld(key);
    io.AddInputCharactersUTF8(std::string(Input::TypedText()).c_str());
}
