#include "platform/dialog.h"

#include "chem/spoken.h"
#include "platform/drop_down_list.h"
#include "platform/fonts.h"
#include "platform/help.h"
#include "platform/modal.h"
#include "platform/program_files.h"
#include "platform/qt_text.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>

#include <algorithm>

namespace platform {

namespace {

// A multi-line edit of a dialog leaves Enter to the dialog, which presses its default button, and
// Tab to move on to the next control.
class TMultiLineEdit : public QPlainTextEdit {
public:
    explicit TMultiLineEdit(QWidget* parent) : QPlainTextEdit(parent) {
        setLineWrapMode(QPlainTextEdit::WidgetWidth);
        setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        setTabChangesFocus(true);
    }

protected:
    void keyPressEvent(QKeyEvent* event) override {
        if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
            event->ignore();
        else
            QPlainTextEdit::keyPressEvent(event);
    }
};

// A static text: shown as it stands, wrapped, from the top left, and read as the text it shows.
QLabel* MakeStatic(const QString& text, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return label;
}

QWidget* MakeControl(const TControlTemplate& control, QWidget* parent) {
    const QString text = ToQString(control.Text);
    switch (control.Kind) {
    case TControlKind::PushButton:
    case TControlKind::DefPushButton: {
        auto* button = new QPushButton(text, parent);
        // Enter presses the default button wherever the focus is: a button that takes the focus
        // by a click or Tab never becomes the default for a while.
        button->setAutoDefault(false);
        button->setDefault(control.Kind == TControlKind::DefPushButton);
        return button;
    }
    case TControlKind::CheckBox:
        return new QCheckBox(text, parent);
    case TControlKind::RadioButton:
        return new QRadioButton(text, parent);
    case TControlKind::GroupBox: {
        auto* box = new QGroupBox(text, parent);
        // The frame's top line runs through the middle of the title, as the template's layout
        // expects, and the frame lies behind the controls it surrounds.
        box->setStyleSheet(
            "QGroupBox { border: 1px solid palette(mid); border-radius: 2px; margin-top: 0.5em; }"
            "QGroupBox::title { subcontrol-origin: margin; left: 0.6em; padding: 0 0.2em; }");
        box->lower();
        return box;
    }
    case TControlKind::Static:
        return MakeStatic(text, parent);
    case TControlKind::Edit:
        return new QLineEdit(text, parent);
    case TControlKind::MultiLineEdit: {
        auto* edit = new TMultiLineEdit(parent);
        edit->setPlainText(text);
        return edit;
    }
    case TControlKind::DropDownList:
        return new TDropDownList(parent);
    }
    return nullptr;
}

// The templates were laid out for a narrower font than most desktops have, so a static text that
// would be cut grows: a one-line text to the right, a longer one down.
QRect TextPlace(const QLabel& label, QRect place) {
    const QFontMetrics metrics(label.font());
    if (place.height() < 2 * metrics.lineSpacing())
        place.setWidth(std::max(place.width(), metrics.horizontalAdvance(label.text()) + 1));
    else
        place.setHeight(std::max(place.height(), label.heightForWidth(place.width())));
    return place;
}

// The template's place of the dialog is relative to its owner window; like the window system,
// keep the dialog on the screen.
QRect DialogPlace(const QWidget* parent, QPoint offset, QSize size) {
    const QPoint origin = parent ? parent->window()->mapToGlobal(QPoint(0, 0)) : QPoint();
    QRect place(origin + offset, size);
    const QScreen* screen = parent ? parent->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return place;
    const QRect area = screen->availableGeometry();
    place.moveRight(std::min(place.right(), area.right()));
    place.moveBottom(std::min(place.bottom(), area.bottom()));
    place.moveLeft(std::max(place.left(), area.left()));
    place.moveTop(std::max(place.top(), area.top()));
    return place;
}

} // namespace

TDialog::TDialog(QWidget* parent, const TDialogTemplate& dialogTemplate)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowCloseButtonHint),
      DialogUnits(0, 0) {
    // Modal to the window it opens over, so that the help viewer can be read beside it.
    setWindowModality(parent ? Qt::WindowModal : Qt::ApplicationModal);
    setFont(MapFont(dialogTemplate.FontName, dialogTemplate.FontSize));
    DialogUnits = TDialogUnits(font());
    setWindowTitle(ToQString(dialogTemplate.Caption));
    const QRect frame =
        DialogUnits.Rect(dialogTemplate.X, dialogTemplate.Y, dialogTemplate.Width, dialogTemplate.Height);
    setFixedSize(frame.size());
    setGeometry(DialogPlace(parent, frame.topLeft(), frame.size()));

    for (const TControlTemplate& control : dialogTemplate.Controls) {
        QWidget* widget = MakeControl(control, this);
        QRect place = DialogUnits.Rect(control.X, control.Y, control.Width, control.Height);
        // A drop-down list's template height is that of its open list; closed, it is one line.
        if (control.Kind == TControlKind::DropDownList)
            place.setHeight(widget->sizeHint().height());
        const auto* label = qobject_cast<QLabel*>(widget);
        if (label)
            place = TextPlace(*label, place);
        // A static text is read as the text it shows, also after the dialog changes it.
        if (!label || !control.Name.empty())
            widget->setAccessibleName(WithoutMnemonic(control.Name.empty() ? control.Text : control.Name));
        AddControl(control.Id, widget, place);
    }
}

int TDialog::Execute() { return RunModal(*this); }

void TDialog::EndDialog(int code) { done(code); }

void TDialog::DestroyControls() {
    Controls.clear();
    qDeleteAll(findChildren<QWidget*>(Qt::FindDirectChildrenOnly));
}

QWidget* TDialog::Control(int id) const {
    const auto found = Controls.find(id);
    return found == Controls.end() ? nullptr : found->second;
}

void TDialog::reject() { EndDialog(IDCANCEL); }

void TDialog::keyPressEvent(QKeyEvent* event) {
    if (event->key() != Qt::Key_F1 || event->modifiers() != Qt::NoModifier)
        return QDialog::keyPressEvent(event);
    ShowHelp(this, HelpSection);
}

void TDialog::Bind(int id, std::function<void()> handler) { Handlers[id] = std::move(handler); }

QLabel* TDialog::AddStatic(const QString& text, const QRect& place) {
    QLabel* label = MakeStatic(text, this);
    AddControl(-1, label, place);
    return label;
}

QLabel* TDialog::AddQuestion(const QString& question, const QRect& place) {
    return AddQuestion(MakeStatic(question, this), place);
}

QLabel* TDialog::AddQuestion(QLabel* question, const QRect& place) {
    AddControl(-1, question, place);
    question->setAccessibleName(QString::fromStdString(Spoken(question->text().toStdString())));
    return question;
}

void TDialog::AddControl(int id, QWidget* control, const QRect& place) {
    control->setParent(this);
    control->setGeometry(place);
    if (id != -1)
        Controls[id] = control;
    auto* button = qobject_cast<QAbstractButton*>(control);
    if (!button)
        return;
    if (id == IDOK || id == IDCANCEL) {
        button->setIcon(QIcon(id == IDOK ? ProgramFiles().CheckGlyph : ProgramFiles().CancelGlyph));
        // The glyph is 20 pixels square; a smaller button keeps room for its frame.
        const int side = std::clamp(place.height() - 8, 12, 20);
        button->setIconSize(QSize(side, side));
    }
    if (id != -1)
        connect(button, &QAbstractButton::clicked, this, [this, id] { Command(id); });
}

void TDialog::Command(int id) {
    if (const auto bound = Handlers.find(id); bound != Handlers.end()) {
        const std::function<void()> handler = bound->second; // it may bind again while it runs
        handler();
    } else if (id == IDOK || id == IDCANCEL) {
        EndDialog(id);
    }
}

} // namespace platform
