#pragma once
// The sizes every held equation keeps to: five substances a side, each formula text and each
// charge text in a NUL-terminated 10-byte field.

inline constexpr int SlotsPerSide = 5;
inline constexpr int FieldSize = 10;
// The most characters a formula text can hold in its field.
inline constexpr int MaxFormulaText = FieldSize - 1;
// The largest coefficient an answer can be given: two digits.
inline constexpr int MaxCoefficient = 99;
