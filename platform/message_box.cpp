#include "platform/message_box.h"

#include "platform/test_hooks.h"

#include <QMessageBox>

namespace platform {

namespace {

QMessageBox::Icon Icon(unsigned flags) {
    switch (flags & MB_ICONMASK) {
    case MB_ICONQUESTION:
        return QMessageBox::Question;
    case MB_ICONEXCLAMATION:
        return QMessageBox::Warning;
    case MB_ICONINFORMATION:
        return QMessageBox::Information;
    default:
        return QMessageBox::NoIcon;
    }
}

QMessageBox::StandardButtons Buttons(unsigned flags) {
    switch (flags & MB_BUTTONMASK) {
    case MB_YESNOCANCEL:
        return QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
    case MB_YESNO:
        return QMessageBox::Yes | QMessageBox::No;
    default:
        return QMessageBox::Ok;
    }
}

} // namespace

int CloseAnswer(unsigned flags) {
    switch (flags & MB_BUTTONMASK) {
    case MB_YESNOCANCEL:
        return IDCANCEL;
    case MB_YESNO:
        return IDNO;
    default:
        return IDOK;
    }
}

int MessageBox(QWidget* owner, const QString& text, const QString& caption, unsigned flags) {
    if (TTestHooks::Active)
        return TTestHooks::Active->AnswerMessage(text, caption, flags);
    QMessageBox box(Icon(flags), caption, text, Buttons(flags), owner);
    switch (box.exec()) {
    case QMessageBox::Yes:
        return IDYES;
    case QMessageBox::No:
        return IDNO;
    case QMessageBox::Cancel:
        return IDCANCEL;
    case QMessageBox::Ok:
        return IDOK;
    default:
        return CloseAnswer(flags);
    }
}

} // namespace platform
