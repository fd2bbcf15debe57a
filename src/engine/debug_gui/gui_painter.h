#pragma once

struct ImDrawData;
struct ImFontAtlas;

/// Draws the GUI library's triangles. The library's own painter is built for desktop OpenGL, which we do not have.
class GuiPainter {
public:
    /// A context must be current for as long as the painter lives.
    explicit GuiPainter(ImFontAtlas& font);
    ~GuiPainter();
    GuiPainter(const GuiPainter&) = delete;
    GuiPainter& operator=(const GuiPainter&) = delete;

    /// Over what is on the screen.
    void Paint(const ImDrawData& data) const;

private:
    unsigned program = 0;
    unsigned texture = 0;
    unsigned vertexArray = 0;
    unsigned vertexBuffer = 0;
    unsigned indexBuffer = 0;
};
