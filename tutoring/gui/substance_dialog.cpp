#include "tutoring/gui/substance_dialog.h"

#include "answer/gui/answer_window.h"
#include "platform/formula_style.h"
#include "platform/qt_dc.h"
#include "tutoring/gui/message_window.h"

#include <QPainter>
#include <QScrollBar>

namespace {

constexpr int DeleteButton = 207;
// Room around drawn formulas, so that raised charges and lowered digits are not cut off.
constexpr int Margin = 4;

} // namespace

TEditWindow::TEditWindow(QWidget* parent, const TFormula& formula) : QFrame(parent), Formula(formula) {
    setFrameShape(QFrame::Box);
    setBackgroundRole(QPalette::Base);
    setAutoFillBackground(true);
    setFont(platform::FormulaFont());
    setAccessibleName("Substance");
    Invalidate();
}

void TEditWindow::Invalidate() {
    setAccessibleDescription(QString::fromStdString(FormulaNotation(Formula)));
    update();
}

void TEditWindow::paintEvent(QPaintEvent* event) {
    QFrame::paintEvent(event);
    QPainter painter(this);
    painter.setFont(font());
    platform::TQtDC dc(painter);
    const TSize letter = dc.GetTextExtent("X");
    int x = frameWidth() + Margin;
    int y = frameWidth() + Margin;
    Formula.Draw(dc, x, y);
    Caret = QRect(x, y + letter.Height, letter.Width, 2);
    painter.fillRect(Caret, palette().color(QPalette::Text));
}

TEditSubstanceDialog::TEditSubstanceDialog(QWidget* parent, const TReaction& reaction, TEquation& answer,
                                           TSide side, int index)
    : TEditSubstanceDialog(parent, TKeyboardDialog::EditSubstance, reaction, answer, side, index) {}

TEditSubstanceDialog::TEditSubstanceDialog(QWidget* parent, TKeyboardDialog dialog, const TReaction& reaction,
                                           TEquation& answer, TSide side, int index)
    : TKeyDialog(parent, dialog, QRect(35, 39, 330, 252)), AnswerEquation(answer),
      Entry(answer, side, index) {
    // The dialog covers the answer dialog, which is hidden while it is open.
    if (parent)
        move(parent->window()->pos());
    AddQuestion(reaction.Question);

    const bool reactantSide = side == TSide::Reactants;
    AnswerWindow = new TAnswerWindow(this, false);
    AnswerWindow->SetEquation(&Entry.Shown());
    MessageWindow = new THintWindow(this, "Message");
    MessageWindow->SetLines(Entry.Adds() ? MissingSubstanceLines(reactantSide)
                                         : WrongSubstanceLines(*Entry.Wrong(), reactantSide));
    EditWindow = new TEditWindow(this, Entry.Entry());

    // From the command row up: the entry, the message, the answer.
    const int w = width();
    const int formulaHeight = QFontMetrics(platform::FormulaFont()).height() + 2 * Margin;
    const int editHeight = formulaHeight + 4;
    const int editTop = Control(IDOK)->geometry().top() - 8 - editHeight;
    const int editWidth = std::max(100, QFontMetrics(platform::FormulaFont()).horizontalAdvance("XXXXXXX"));
    AddControl(-1, EditWindow, QRect(w / 2 - editWidth / 2, editTop, editWidth, editHeight));
    const int messageHeight = MessageWindow->LinesHeight() + 4;
    const int messageTop = editTop - 6 - messageHeight;
    AddControl(-1, MessageWindow, QRect(10, messageTop, w - 20, messageHeight));
    const int answerHeight = formulaHeight + AnswerWindow->horizontalScrollBar()->sizeHint().height() + 4;
    AddControl(-1, AnswerWindow, QRect(10, messageTop - 6 - answerHeight, w - 20, answerHeight));
    UpdateKeys();

    Bind(IDOK, [this] { Command(&TSubstanceEntry::CmOk); });
    Bind(205, [this] { KeyboardCommand(&TFormulaKeyboard::CmRestart); });
    Bind(206, [this] { KeyboardCommand(&TFormulaKeyboard::CmUndo); });
    if (!Entry.Adds())
        Bind(DeleteButton, [this] { Command(&TSubstanceEntry::CmDeleteFormula); });
}

TAddSubstanceDialog::TAddSubstanceDialog(QWidget* parent, const TReaction& reaction, TEquation& answer,
                                         TSide side)
    : TEditSubstanceDialog(parent, TKeyboardDialog::AddSubstance, reaction, answer, side, -1) {}

void TEditSubstanceDialog::showEvent(QShowEvent* event) {
    TKeyDialog::showEvent(event);
    Control(IDOK)->setFocus();
}

void TEditSubstanceDialog::PressKey(const TKeyButton& key) {
    Entry.Keyboard().Press(key);
    EditWindow->Invalidate();
}

bool TEditSubstanceDialog::IsKeyEnabled(const TKeyButton& key) const {
    return Entry.Keyboard().IsKeyEnabled(key);
}

void TEditSubstanceDialog::KeyboardCommand(void (TFormulaKeyboard::*command)()) {
    (Entry.Keyboard().*command)();
    UpdateKeys();
    EditWindow->Invalidate();
}

void TEditSubstanceDialog::Command(void (TSubstanceEntry::*command)(TEquation&)) {
    (Entry.*command)(AnswerEquation);
    EndDialog(IDOK);
}
