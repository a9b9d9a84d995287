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

std::unique_ptr<QMessageBox> MakeMessageBox(QWidget* owner, const QString& text, const QString& caption,
                                            unsigned flags) {
    // Over a window that is not on the screen yet (the start-up messages), the box is centred on
    // the screen instead of on where that window will be.
    if (owner && !owner->window()->isVisible())
        owner = nullptr;
    auto box = std::make_unique<QMessageBox>(Icon(flags), caption, text, Buttons(flags), owner);
    // A text may quote a file name or a reason that holds markup; it is shown as it stands.
    box->setTextFormat(Qt::PlainText);
    return box;
}

int MessageBox(QWidget* owner, const QString& text, const QString& caption, unsigned flags) {
    if (TTestHooks::Active)
        return TTestHooks::Active->AnswerMessage(text, caption, flags);
    const std::unique_ptr<QMessageBox> box = MakeMessageBox(owner, text, caption, flags);
    switch (box->exec()) {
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
