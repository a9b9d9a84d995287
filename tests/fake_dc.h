#pragma once
// A drawing surface with fixed metrics for core tests: every character is 8 pixels wide and 16
// high, so positions can be worked out by hand; each drawn item is recorded.

#include "chem/dc.h"

#include <ostream>
#include <string>
#include <vector>

struct TDrawnItem {
    int X;
    int Y;
    std::string Text;
    TScript Script = TScript::Normal;
    bool operator==(const TDrawnItem&) const = default;
    friend std::ostream& operator<<(std::ostream& out, const TDrawnItem& item) {
        return out << "(" << item.X << ", " << item.Y << ", \"" << item.Text << "\", " << int(item.Script)
                   << ")";
    }
};

class TFakeDC : public TDC {
public:
    static constexpr int CharWidth = 8;
    static constexpr int CharHeight = 16;

    std::vector<TDrawnItem> Items;
    std::vector<std::vector<int>> Lines;

    void TextOut(int x, int y, std::string_view text, TScript script = TScript::Normal) override {
        Items.push_back({x, y, std::string(text), script});
    }
    TSize GetTextExtent(std::string_view text, TScript = TScript::Normal) override {
        return {CharWidth * static_cast<int>(text.size()), CharHeight};
    }
    void Line(int x1, int y1, int x2, int y2) override { Lines.push_back({x1, y1, x2, y2}); }
};
