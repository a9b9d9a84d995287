#pragma once
// Message boxes with a caption, an icon and a set of buttons. The caption and the icon are shown
// as asked, even where they do not match.

#include "platform/result_codes.h"

#include <QString>
#include <QStringList>

#include <memory>

class QMessageBox;
class QWidget;

// The buttons of a box, one of:
inline constexpr unsigned MB_OK = 0x00;
inline constexpr unsigned MB_YESNOCANCEL = 0x03;
inline constexpr unsigned MB_YESNO = 0x04;
// "&Reload", "&Overwrite" and "Cancel": IDRELOAD, IDOVERWRITE or IDCANCEL.
inline constexpr unsigned MB_RELOADOVERWRITECANCEL = 0x07;
inline constexpr unsigned MB_BUTTONMASK = 0x0F;
// Its icon, none or one of:
inline constexpr unsigned MB_ICONQUESTION = 0x20;
inline constexpr unsigned MB_ICONEXCLAMATION = 0x30;
inline constexpr unsigned MB_ICONINFORMATION = 0x40;
inline constexpr unsigned MB_ICONMASK = 0xF0;
// Its default button: the first, or the second.
inline constexpr unsigned MB_DEFBUTTON1 = 0x000;
inline constexpr unsigned MB_DEFBUTTON2 = 0x100;
inline constexpr unsigned MB_DEFMASK = 0xF00;

// What a box ends with for the first button after its own; the next ones count up from it.
inline constexpr int IDMORE = 100;

namespace platform {

// Shows the box modally and returns the button chosen: IDOK, IDCANCEL, IDYES, IDNO, IDRELOAD or
// IDOVERWRITE, or for the buttons of more, after the box's own, IDMORE and the index of the one
// chosen. F1 in the box opens the help at helpSection, when it names one. Under TTestHooks the box
// is recorded and answered by the script instead.
int MessageBox(QWidget* owner, const QString& text, const QString& caption, unsigned flags,
               const QStringList& more = {}, const QString& helpSection = {});

// The warning sound of input that is refused. Under TTestHooks it is counted instead.
void MessageBeep();

// The box MessageBox shows: its text in plain text, placed over owner's window, or centred on the
// screen when that window is not shown; modal to that window only, so that the help stays usable.
std::unique_ptr<QMessageBox> MakeMessageBox(QWidget* owner, const QString& text, const QString& caption,
                                            unsigned flags, const QString& helpSection = {});

// What a box ends with when it is closed without a choice: OK, Cancel, or No where there is no
// Cancel.
int CloseAnswer(unsigned flags);

} // namespace platform
