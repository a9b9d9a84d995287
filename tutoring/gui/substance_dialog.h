#pragma once
// The wrong- and missing-substance dialogs: the student enters one substance on the element
// keyboard, under the question, the answer as it was and a message; "&OK" (and "&Delete" in the
// wrong-substance dialog) writes the work copy into the answer.

#include "answer/gui/keyboard_dialog.h"
#include "library/reaction.h"
#include "tutoring/message_lines.h"
#include "tutoring/substance_entry.h"

#include <QFrame>

class TAnswerWindow;
class THintWindow;

// The substance being entered, with a flat caret under the place of the next symbol.
class TEditWindow : public QFrame {
    Q_OBJECT
public:
    TEditWindow(QWidget* parent, const TFormula& formula);
    void Invalidate();
    // Where the caret stands after the last paint.
    QRect CaretRect() const { return Caret; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    const TFormula& Formula;
    QRect Caret;
};

class TEditSubstanceDialog : public TKeyDialog {
    Q_OBJECT
public:
    // The substance at index of the side of answer does not belong.
    TEditSubstanceDialog(QWidget* parent, const TReaction& reaction, TEquation& answer, TSide side,
                         int index);
    ~TEditSubstanceDialog() override;

    TAnswerWindow* AnswerWindow;
    THintWindow* MessageWindow;
    TEditWindow* EditWindow;

protected:
    TEditSubstanceDialog(QWidget* parent, TKeyboardDialog dialog, const TReaction& reaction,
                         TEquation& answer, TSide side, int index);
    void PressKey(const TKeyButton& key) override;
    bool IsKeyEnabled(const TKeyButton& key) const override;
    TTyped TypeCharacter(char c) override;
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

    // The message as it opened: the Part's lines and, for a wrong substance, its reason.
    TLines Message;
    // For a missing substance, the hints "&Hint" adds one by one below the message; the message
    // window has room for them from the start.
    TLines Hints;

private:
    void Command(void (TSubstanceEntry::*command)(TEquation&));
    void KeyboardCommand(void (TFormulaKeyboard::*command)());

    TEquation& AnswerEquation;
    TSubstanceEntry Entry;
    TFormulaTypist Typist;
};

// Builds a substance that the side lacks; the message names the side only.
class TAddSubstanceDialog : public TEditSubstanceDialog {
    Q_OBJECT
public:
    TAddSubstanceDialog(QWidget* parent, const TReaction& reaction, TEquation& answer, TSide side);

    // The hints "&Hint" has shown.
    int HintsUsed() const { return static_cast<int>(HintsShown); }

private:
    // "&Hint": the next hint below the message; disabled once all are shown.
    void CmHint();

    std::size_t HintsShown = 0;
};
