#include "answer/key_grid.h"

#include <algorithm>
#include <cstdlib>
#include <limits>

TKeyGrid::TKeyGrid(const TKeyboardLayout& layout) {
    std::vector<TKeyButton> keys;
    for (const TKeyButton& key : layout.Buttons)
        if (key.Group != TKeyGroup::Command)
            keys.push_back(key);
    std::sort(keys.begin(), keys.end(),
              [](const TKeyButton& a, const TKeyButton& b) { return a.Y != b.Y ? a.Y < b.Y : a.X < b.X; });
    int rowTop = 0;
    for (const TKeyButton& key : keys) {
        if (Grid.empty() || 2 * (key.Y - rowTop) >= key.Height) {
            Grid.emplace_back();
            rowTop = key.Y;
        }
        Grid.back().push_back(key);
    }
    for (auto& row : Grid)
        std::sort(row.begin(), row.end(), [](const TKeyButton& a, const TKeyButton& b) { return a.X < b.X; });
}

bool TKeyGrid::Find(int id, TPlace& place) const {
    for (std::size_t r = 0; r < Grid.size(); ++r)
        for (std::size_t c = 0; c < Grid[r].size(); ++c)
            if (Grid[r][c].Id == id) {
                place = {r, c};
                return true;
            }
    return false;
}

int TKeyGrid::Move(int id, TGridMove move, const TEnabled& enabled) const {
    TPlace from;
    if (!Find(id, from))
        return id;
    if (move == TGridMove::Left || move == TGridMove::Right) {
        const auto& row = Grid[from.Row];
        const std::size_t n = row.size();
        const std::size_t step = move == TGridMove::Right ? 1 : n - 1;
        for (std::size_t c = (from.Column + step) % n; c != from.Column; c = (c + step) % n)
            if (enabled(row[c].Id))
                return row[c].Id;
        return id;
    }
    const TKeyButton& key = Grid[from.Row][from.Column];
    const int centre = 2 * key.X + key.Width;
    const int step = move == TGridMove::Down ? 1 : -1;
    for (auto r = static_cast<int>(from.Row) + step; r >= 0 && r < static_cast<int>(Grid.size()); r += step) {
        int best = 0;
        int bestDistance = std::numeric_limits<int>::max();
        for (const TKeyButton& other : Grid[static_cast<std::size_t>(r)]) {
            const int distance = std::abs(2 * other.X + other.Width - centre);
            if (enabled(other.Id) && distance < bestDistance) {
                best = other.Id;
                bestDistance = distance;
            }
        }
        if (best != 0)
            return best;
    }
    return id;
}

int TKeyGrid::NextEnabled(int id, const TEnabled& enabled) const {
    std::vector<int> order;
    for (const auto& row : Grid)
        for (const TKeyButton& key : row)
            order.push_back(key.Id);
    const auto start = std::find(order.begin(), order.end(), id);
    std::rotate(order.begin(), start == order.end() ? order.begin() : start, order.end());
    for (int key : order)
        if (enabled(key))
            return key;
    return 0;
}
