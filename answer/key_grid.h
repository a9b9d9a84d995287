#pragma once
// The keys of a keyboard dialog as a grid for moving the focus with the arrow keys: keys whose
// tops lie within half a key of each other form a row, read left to right, and the rows run top
// to bottom. The command buttons are not part of it.

#include "answer/keyboard_layout.h"

#include <functional>
#include <vector>

enum class TGridMove { Left, Right, Up, Down };

class TKeyGrid {
public:
    explicit TKeyGrid(const TKeyboardLayout& layout);

    using TEnabled = std::function<bool(int id)>;

    // The key a move from key id lands on: left and right go to the next enabled key of the row,
    // wrapping at its ends; up and down to the enabled key nearest across in the nearest row above
    // or below that has one. id itself when there is nowhere to go.
    int Move(int id, TGridMove move, const TEnabled& enabled) const;
    // The first enabled key from id on in reading order, id itself first, wrapping at the end;
    // 0 when no key is enabled. id 0 starts at the first key.
    int NextEnabled(int id, const TEnabled& enabled) const;

    const std::vector<std::vector<TKeyButton>>& Rows() const { return Grid; }

private:
    struct TPlace {
        std::size_t Row = 0;
        std::size_t Column = 0;
    };
    bool Find(int id, TPlace& place) const;

    std::vector<std::vector<TKeyButton>> Grid;
};
