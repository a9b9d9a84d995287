#pragma once
// The codes a dialog or a message box ends with, and the ids of its OK and Cancel buttons. The
// widget that shows a dialog turns its code into the result the core's seam speaks.

inline constexpr int IDOK = 1;
inline constexpr int IDCANCEL = 2;
// "&Skip" in a correction dialog.
inline constexpr int IDSKIP = 5;
inline constexpr int IDYES = 6;
inline constexpr int IDNO = 7;
// The answer dialog's end below 3 points, the answer text holding the final answer.
inline constexpr int IDBELOWTHREE = 8;
// The two ways on when a file was changed by another program since it was read.
inline constexpr int IDRELOAD = 9;
inline constexpr int IDOVERWRITE = 10;
