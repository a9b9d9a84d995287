#pragma once
// The drawing surface the core lays text out on. The program implements it over QPainter; tests
// use a fake with fixed metrics that records what is drawn.

#include <string_view>

// How a text sits on its line. A device that can sets count digits and charges smaller; the
// caller has already shifted their y.
enum class TScript { Normal, Subscript, Superscript };

struct TSize {
    int Width = 0;
    int Height = 0;
};

class TDC {
public:
    virtual ~TDC() = default;
    // Draws text with its top-left corner at (x, y) in the current font.
    virtual void TextOut(int x, int y, std::string_view text, TScript script = TScript::Normal) = 0;
    // The width and height of text in the current font.
    virtual TSize GetTextExtent(std::string_view text, TScript script = TScript::Normal) = 0;
    // A straight line in the current pen, from (x1, y1) to (x2, y2).
    virtual void Line(int x1, int y1, int x2, int y2) = 0;
};

// Draws text at (x, y) and moves the pen x past it: the one step every line of text is made of.
inline void PutText(TDC& dc, int& x, int y, std::string_view text, TScript script = TScript::Normal) {
    dc.TextOut(x, y, text, script);
    x += dc.GetTextExtent(text, script).Width;
}
