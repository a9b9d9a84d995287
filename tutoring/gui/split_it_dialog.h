#pragma once
// The dissociation dialog: the student places a split line in a compound of the answer, cuts it
// into two species and gives each a charge; "OK" writes the work copy into the answer.

#include "platform/dialog.h"
#include "tutoring/dissociation.h"
#include "tutoring/gui/message_window.h"

class TAnswerWindow;

// The compound with its split line: a click or the Left and Right keys move the line to a place
// between two symbols.
class TSplitWindow : public THintWindow {
    Q_OBJECT
public:
    TSplitWindow(QWidget* parent, TDissociation& split);
    // After the dissociation the view is empty and takes no more input.
    void HideLine();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    std::vector<int> SymbolWidths() const;
    void LineMoved();

    TDissociation& Split;
    bool LineHidden = false;
};

class TSplitItDialog : public platform::TDialog {
    Q_OBJECT
public:
    // The compound is formula index of the side of answer; reaction holds the correct equation.
    TSplitItDialog(QWidget* parent, const TReaction& reaction, TEquation& answer, TSide side, int index);
    ~TSplitItDialog() override;

    static constexpr int SkipButton = 101;
    static constexpr int ChargeBox1 = 102; // the charge of species 1
    static constexpr int ChargeBox2 = 103; // and of species 2
    static constexpr int DissociateButton = 104;

    THintWindow* HintWindow;
    TSplitWindow* SplitWindow;
    THintWindow* Species1Window;
    THintWindow* Species2Window;
    TAnswerWindow* AnswerWindow;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void CmDissociate();
    void ChooseCharge(int n, int controlId);

    TEquation& AnswerEquation;
    TDissociation Split;
};
