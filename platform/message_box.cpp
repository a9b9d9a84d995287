#include "platform/message_box.h"

#include "platform/help.h"
#include "platform/test_hooks.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QShortcut>

#include <vector>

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

struct TButton {
    QString Text; // empty for the standard button
    QMessageBox::StandardButton Standard;
    QMessageBox::ButtonRole Role;
    int Answer;
};

std::vector<TButton> Buttons(unsigned flags) {
    switch (flags & MB_BUTTONMASK) {
    case MB_YESNOCANCEL:
        return {{{}, QMessageBox::Yes, {}, IDYES},
                {{}, QMessageBox::No, {}, IDNO},
                {{}, QMessageBox::Cancel, {}, IDCANCEL}};
    case MB_YESNO:
        return {{{}, QMessageBox::Yes, {}, IDYES}, {{}, QMessageBox::No, {}, IDNO}};
    case MB_RELOADOVERWRITECANCEL:
        return {{"&Reload", {}, QMessageBox::AcceptRole, IDRELOAD},
                {"&Overwrite", {}, QMessageBox::DestructiveRole, IDOVERWRITE},
                {{}, QMessageBox::Cancel, {}, IDCANCEL}};
    default:
        return {{{}, QMessageBox::Ok, {}, IDOK}};
    }
}

// The answer each button gives, kept on the button.
constexpr const char* AnswerProperty = "answer";

} // namespace

int CloseAnswer(unsigned flags) {
    switch (flags & MB_BUTTONMASK) {
    case MB_YESNOCANCEL:
        return IDCANCEL;
    case MB_YESNO:
        return IDNO;
    case MB_RELOADOVERWRITECANCEL:
        return IDCANCEL;
    default:
        return IDOK;
    }
}

std::unique_ptr<QMessageBox> MakeMessageBox(QWidget* owner, const QString& text, const QString& caption,
                                            unsigned flags, const QString& helpSection) {
    // Over a window that is not on the screen yet (the start-up messages), the box is centred on
    // the screen instead of on where that window will be.
    if (owner && !owner->window()->isVisible())
        owner = nullptr;
    auto box = std::make_unique<QMessageBox>(Icon(flags), caption, text, QMessageBox::NoButton, owner);
    if (owner)
        box->setWindowModality(Qt::WindowModal);
    if (!helpSection.isEmpty())
        QObject::connect(new QShortcut(Qt::Key_F1, box.get()), &QShortcut::activated, box.get(),
                         [shown = box.get(), helpSection] { ShowHelp(shown, helpSection); });
    const std::vector<TButton> buttons = Buttons(flags);
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        const TButton& button = buttons[i];
        QAbstractButton* made = button.Text.isEmpty() ? box->addButton(button.Standard)
                                                      : box->addButton(button.Text, button.Role);
        made->setProperty(AnswerProperty, button.Answer);
        if (i == ((flags & MB_DEFMASK) == MB_DEFBUTTON2 ? 1u : 0u))
            box->setDefaultButton(static_cast<QPushButton*>(made));
        if (button.Answer == CloseAnswer(flags))
            box->setEscapeButton(made);
    }
    // A text may quote a file name or a reason that holds markup; it is shown as it stands.
    box->setTextFormat(Qt::PlainText);
    return box;
}

int MessageBox(QWidget* owner, const QString& text, const QString& caption, unsigned flags,
               const QStringList& more, const QString& helpSection) {
    if (TTestHooks::Active)
        return TTestHooks::Active->AnswerMessage(text, caption, flags, more, helpSection);
    const std::unique_ptr<QMessageBox> box = MakeMessageBox(owner, text, caption, flags, helpSection);
    for (int i = 0; i < more.size(); ++i)
        box->addButton(more[i], QMessageBox::ActionRole)->setProperty(AnswerProperty, IDMORE + i);
    box->exec();
    const QAbstractButton* chosen = box->clickedButton();
    return chosen ? chosen->property(AnswerProperty).toInt() : CloseAnswer(flags);
}

void MessageBeep() {
    if (TTestHooks::Active)
        ++TTestHooks::Active->BeepCount;
    else
        QApplication::beep();
}

} // namespace platform
