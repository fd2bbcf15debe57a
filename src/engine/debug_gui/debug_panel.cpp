/*
 * Puts ImGui calls behind panel controls and free drawing, and tells DebugGuiSystem where panels,
 * controls and boxes lie. A DebugPanel begins a window in its constructor and ends it in its
 * destructor, so controls called in between land in it. Boxes and lines go to the background list,
 * behind the panels, and note no panel, so they claim no touches. Both ways open the library's
 * frame first, which costs nothing when it is already open.
 */
#include "engine/debug_gui/debug_panel.h"

#include <imgui.h>

#include "engine/debug_gui/debug_gui_system.h"
#include "engine/platform/screen.h"
#include "engine/render/camera.h"

namespace {

constexpr float FIELD_WIDTH = 10;  // font heights

ImVec2 ToGui(Vec2 vector) {
    return {vector.x, vector.y};
}

ImU32 ToGui(Color color) {
    return ImGui::ColorConvertFloat4ToU32({color.r, color.g, color.b, color.a});
}

// Must directly follow its control, since the library keeps the rectangle of the last item only.
void NoteLastControl(std::string_view text) {
    const ImVec2 min = ImGui::GetItemRectMin();
    const ImVec2 max = ImGui::GetItemRectMax();
    Service<DebugGuiSystem>().NoteShown(text, {min.x, min.y}, {max.x - min.x, max.y - min.y});
}

// Fits the string to the edited length and hands back its storage, which resizing may have moved;
// without that the library would write to the old address.
int GrowText(ImGuiInputTextCallbackData* data) {
    auto& text = *static_cast<std::string*>(data->UserData);
    text.resize(static_cast<std::size_t>(data->BufTextLen));
    data->Buf = text.data();
    return 0;
}

}  // namespace

DebugPanel::DebugPanel(const std::string& name, Vec2 topLeft) {
    Service<DebugGuiSystem>().OpenFrame();
    ImGui::SetNextWindowPos(ToGui(topLeft));
    ImGui::Begin(name.c_str(), nullptr, ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_AlwaysAutoResize);
}

DebugPanel::~DebugPanel() {
    // Measured before End, after which this window is no longer the current one.
    const ImVec2 topLeft = ImGui::GetWindowPos();
    const ImVec2 size = ImGui::GetWindowSize();
    Service<DebugGuiSystem>().NotePanel({topLeft.x, topLeft.y}, {size.x, size.y});
    ImGui::End();
}

void DebugPanel::Label(std::string_view text) {
    ImGui::TextUnformatted(text.data(), text.data() + text.size());
    NoteLastControl(text);
}

bool DebugPanel::Button(const std::string& label) {
    const bool isClicked = ImGui::Button(label.c_str());
    NoteLastControl(label);
    return isClicked;
}

void DebugPanel::TextField(const std::string& label, std::string& text) {
    ImGui::AlignTextToFramePadding();
    ImGui::TextUnformatted(label.c_str());
    SameLine();
    // Every field has the same hidden name, "##field", so the pushed label is what tells the
    // fields of a panel apart. Two with the same label would share one identity.
    ImGui::PushID(label.c_str());
    ImGui::SetNextItemWidth(FIELD_WIDTH * ImGui::GetFontSize());
    // The size counts the terminating zero: a string with a capacity of 15 offers 16 bytes.
    ImGui::InputText("##field", text.data(), text.capacity() + 1, ImGuiInputTextFlags_CallbackResize, GrowText, &text);
    ImGui::PopID();
    // The last item is the input box, so the area noted under the label is the one to click for
    // editing.
    NoteLastControl(label);
}

void DebugPanel::TextArea(std::string_view text, Vec2 size) {
    ImGui::BeginChild("area", ToGui(size), true, ImGuiWindowFlags_HorizontalScrollbar);
    Label(text);
    ImGui::EndChild();
}

void DebugPanel::SameLine() {
    ImGui::SameLine();
}

void DebugGui::Box(Vec2 topLeft, Vec2 size, Color fill, std::string_view text, Color textColor) {
    // Besides centring the text, TextSize opens the frame that the draw list below needs. A text
    // 40 wide in a box 100 wide starts 30 from its left edge.
    const Vec2 textPlace = topLeft + (size - TextSize(text)) / 2.0f;
    ImDrawList& list = *ImGui::GetBackgroundDrawList();
    list.AddRectFilled(ToGui(topLeft), ToGui(topLeft + size), ToGui(fill));
    if (!text.empty()) list.AddText(ToGui(textPlace), ToGui(textColor), text.data(), text.data() + text.size());
    Service<DebugGuiSystem>().NoteShown(text, topLeft, size);
}

Vec2 DebugGui::TextSize(std::string_view text) {
    // Comes before the check for empty text, because Box relies on it even when it has no text.
    Service<DebugGuiSystem>().OpenFrame();
    if (text.empty()) return {};
    const ImVec2 size = ImGui::CalcTextSize(text.data(), text.data() + text.size());
    return {size.x, size.y};
}

void DebugGui::Line(Vec2 from, Vec2 to, Color color, float width) {
    Service<DebugGuiSystem>().OpenFrame();
    ImGui::GetBackgroundDrawList()->AddLine(ToGui(from), ToGui(to), ToGui(color), width);
}

void DebugGui::Line(Vec3 from, Vec3 to, Color color) {
    const Ref<Camera> camera = Camera::Main();
    if (!camera) return;
    const Vec3 start = camera->WorldToScreenPoint(from);
    const Vec3 end = camera->WorldToScreenPoint(to);
    // The line is dropped whole, not cut off at the camera, when one end is behind it.
    if (start.z <= 0 || end.z <= 0) return;
    // Screen points count from the bottom, the GUI's from the top.
    const float height = Screen::Size().y;
    Line(Vec2(start.x, height - start.y), Vec2(end.x, height - end.y), color);
}
