#pragma once
// The codes a dialog or a message box ends with. A dialog may also end with any other int of its
// own (the program uses 5 and 7).

inline constexpr int IDOK = 1;
inline constexpr int IDCANCEL = 2;
inline constexpr int IDYES = 6;
inline constexpr int IDNO = 7;
