/*
 * Lets the student type a formula, by buttons or by keyboard, and writes it into the answer on OK.
 * A TSubstanceEntry holds the formula being typed: buttons reach it through PressKey, characters
 * through TypeCharacter, and both then refresh the edit window. OK and "&Delete" run a command of
 * the entry on the real answer and close the dialog. The variant that adds a substance works the
 * same way, with index -1 and a button that reveals hints one at a time.
 */
#include "tutoring/gui/substance_dialog.h"

#include "answer/gui/answer_window.h"
#include "chem/notation.h"
#include "chem/spoken.h"
#include "platform/formula_style.h"
#include "platform/qt_dc.h"
#include "tutoring/gui/message_window.h"

#include <QAbstractButton>
#include <QKeyEvent>
#include <QPainter>
#include <QPushButton>

#include <algorithm>

TEditWindow::TEditWindow(QWidget* parent, const TFormula& formula) : QFrame(parent), Formula(formula) {
    setFrameShape(QFrame::Box);
    setBackgroundRole(QPalette::Base);
    setAutoFillBackground(true);
    setFont(platform::FormulaFont());
    setAccessibleName("Substance");
    // Typing moves the focus here; Tab passes it by.
    setFocusPolicy(Qt::ClickFocus);
    Invalidate();
}

// The spoken description and the picture are renewed together, so a change of the formula has to
// come through here; update() alone would leave the description stale.
void TEditWindow::Invalidate() {
    setAccessibleDescription(QString::fromStdString(Spoken(FormulaNotation(Formula))));
    update();
}

void TEditWindow::paintEvent(QPaintEvent* event) {
    QFrame::paintEvent(event);
    QPainter painter(this);
    painter.setFont(font());
    platform::TQtDC dc(painter);
    const TSize letter = dc.GetTextExtent("X");
    int x = frameWidth() + FormulaMargin;
    int y = frameWidth() + FormulaMargin;
    Formula.Draw(dc, x, y);
    // The caret is placed from x and y as they stand after Draw, so it follows the last symbol: a
    // bar 2 pixels high and one X wide, below the letters.
    Caret = QRect(x, y + letter.Height, letter.Width, 2);
    painter.fillRect(Caret, palette().color(QPalette::Text));
}

TEditSubstanceDialog::TEditSubstanceDialog(QWidget* parent, const TReaction& reaction, TEquation& answer,
                                           TSide side, int index)
    : TEditSubstanceDialog(parent, TKeyboardDialog::EditSubstance, reaction, answer, side, index) {}

TEditSubstanceDialog::TEditSubstanceDialog(QWidget* parent, TKeyboardDialog dialog, const TReaction& reaction,
                                           TEquation& answer, TSide side, int index)
    : TKeyDialog(parent, dialog, QRect(35, 39, 330, 252)), AnswerEquation(answer), Entry(answer, side, index),
      Typist(Entry.Keyboard(), KeyboardLayout(dialog)) {
    // The dialog covers the answer dialog, which is hidden while it is open.
    if (parent)
        move(parent->window()->pos());
    AddQuestion(reaction.Question);
    SetHelpSection(Entry.Adds() ? "missingsubstance" : "wrongsubstance");

    AnswerWindow = new TAnswerWindow(this, false);
    AnswerWindow->SetEquation(&Entry.Shown());
    MessageWindow = new TMessageWindow(this);
    Message = Entry.Message(reaction);
    Hints = Entry.Hints(reaction);
    // The window is measured with the message and all the hints in it, so that hints shown later
    // fit without moving the controls.
    TLines roomy = Message;
    roomy.insert(roomy.end(), Hints.begin(), Hints.end());
    MessageWindow->SetLines(roomy);
    EditWindow = new TEditWindow(this, Entry.Entry());
    SetTypedView(EditWindow);

    // Under the keyboard: the answer, the message and the entry, then the command row.
    const int w = width();
    const int formulaHeight = FormulaHeight() + 2 * FormulaMargin;
    // Finds the bottom of the lowest key outside the command row, since the new windows go between
    // the two.
    int keysBottom = 0;
    for (const TKeyButton& key : KeyboardLayout(dialog).Buttons)
        if (key.Group != TKeyGroup::Command)
            keysBottom = std::max(keysBottom, Control(key.Id)->geometry().bottom());
    const int answerHeight = AnswerViewHeight(*AnswerWindow);
    const int messageHeight = MessageWindow->LinesHeight(w - 20);
    // The hints are taken out again only now, after the height with them has been measured.
    MessageWindow->SetLines(Message);
    const int editHeight = formulaHeight + 4;
    const int commandsTop = Control(IDOK)->geometry().top();
    // Asks for what the stacked windows need beyond the present gap. With the keys ending at 290,
    // heights of 50, 80 and 30 and the commands at 300, the stack ends at 476 and 176 pixels are
    // asked for.
    platform::MakeRoom(*this, commandsTop,
                       keysBottom + 6 + answerHeight + 6 + messageHeight + 6 + editHeight + 8 - commandsTop);
    const int answerTop = keysBottom + 6;
    AddControl(-1, AnswerWindow, QRect(10, answerTop, w - 20, answerHeight));
    const int messageTop = answerTop + answerHeight + 6;
    AddControl(-1, MessageWindow, QRect(10, messageTop, w - 20, messageHeight));
    const int editWidth = FormulaFieldWidth();
    AddControl(-1, EditWindow,
               QRect(w / 2 - editWidth / 2, messageTop + messageHeight + 6, editWidth, editHeight));
    UpdateKeys();

    Bind(IDOK, [this] { Command(&TSubstanceEntry::CmOk); });
    Bind(RestartButtonId, [this] { KeyboardCommand(&TFormulaKeyboard::CmRestart); });
    Bind(UndoButtonId, [this] { KeyboardCommand(&TFormulaKeyboard::CmUndo); });
    // "&Delete" is bound only when an existing formula is edited; keyPressEvent makes the same
    // test before it clicks the button.
    if (!Entry.Adds())
        Bind(DeleteButtonId, [this] { Command(&TSubstanceEntry::CmDeleteFormula); });
}

TAddSubstanceDialog::TAddSubstanceDialog(QWidget* parent, const TReaction& reaction, TEquation& answer,
                                         TSide side)
    : TEditSubstanceDialog(parent, TKeyboardDialog::AddSubstance, reaction, answer, side, -1) {
    // Beside the entry, at the right edge, the size of the command buttons.
    auto* hint = new QPushButton("&Hint");
    const QSize size = Control(IDOK)->size();
    AddControl(HintButtonId, hint, QRect(QPoint(width() - 10 - size.width(), EditWindow->y()), size));
    hint->setEnabled(!Hints.empty());
    Bind(HintButtonId, [this] { CmHint(); });
}

// Each press rebuilds the lines from the message and the first HintsShown hints. With two hints,
// the first press shows one and leaves the button enabled; the second shows both and disables it.
// The button must be disabled once all are shown, or the range would run past the end of Hints.
void TAddSubstanceDialog::CmHint() {
    ++HintsShown;
    TLines lines = Message;
    lines.insert(lines.end(), Hints.begin(), Hints.begin() + static_cast<std::ptrdiff_t>(HintsShown));
    MessageWindow->SetLines(std::move(lines));
    Control(HintButtonId)->setEnabled(HintsShown < Hints.size());
}

void TEditSubstanceDialog::showEvent(QShowEvent* event) {
    TKeyDialog::showEvent(event);
    // OK has the focus at first; typing moves it to the edit window.
    Control(IDOK)->setFocus();
}

// The message asks for "the delete key": the keyboard's Delete presses "&Delete", wherever the
// focus is.
void TEditSubstanceDialog::keyPressEvent(QKeyEvent* event) {
    if (event->key() != Qt::Key_Delete || Entry.Adds() || event->modifiers() != Qt::NoModifier)
        return TKeyDialog::keyPressEvent(event);
    // click() takes the same path as the mouse and does nothing while the button is disabled.
    Control<QAbstractButton>(DeleteButtonId)->click();
}

void TEditSubstanceDialog::PressKey(const TKeyButton& key) {
    Entry.Keyboard().Press(key);
    EditWindow->Invalidate();
}

bool TEditSubstanceDialog::IsKeyEnabled(const TKeyButton& key) const {
    return Entry.Keyboard().IsKeyEnabled(key);
}

TTyped TEditSubstanceDialog::TypeCharacter(char c) {
    const TTyped typed = Typist.Type(c);
    EditWindow->Invalidate();
    return typed;
}

// The windows show data held in Entry, a member that is gone before the base class deletes its
// child widgets, so the controls are destroyed first.
TEditSubstanceDialog::~TEditSubstanceDialog() { DestroyControls(); }

void TEditSubstanceDialog::KeyboardCommand(void (TFormulaKeyboard::*command)()) {
    (Entry.Keyboard().*command)();
    // Restart and Undo change the formula, and with it the keys that may follow, so the enabled
    // keys are worked out again.
    UpdateKeys();
    EditWindow->Invalidate();
}

// The command writes to the answer before the dialog ends. Deleting ends with IDOK as well, so
// that result means the command has been carried out, not that a formula was entered.
void TEditSubstanceDialog::Command(void (TSubstanceEntry::*command)(TEquation&)) {
    (Entry.*command)(AnswerEquation);
    EndDialog(IDOK);
}
