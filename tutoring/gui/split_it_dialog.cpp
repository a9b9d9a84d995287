/*
 * Lets the student cut a compound in two and charge both parts, working on a TDissociation until
 * OK. The dialog and its split window share that one object: clicks and arrow keys move its line,
 * "&Dissociate" cuts there, and the lists set the charges. After a cut the split window is emptied
 * and disabled, and the work goes on in the charge lists. OK calls CmOk with the real answer
 * before the dialog ends; "&Skip" ends it without that call.
 */
#include "tutoring/gui/split_it_dialog.h"

#include "answer/gui/answer_window.h"
#include "chem/notation.h"
#include "chem/spoken.h"
#include "platform/formula_style.h"
#include "platform/message_box.h"
#include "platform/qt_dc.h"
#include "platform/qt_text.h"
#include "tutoring/charge_choice.h"

#include <QComboBox>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>

namespace {

// The constructor repeats some of these numbers to find its rows: the size 318 by 167, the label
// row at 70 and the list row at 104. A change here has to be made there too.
const TDialogTemplate SplitItTemplate = {
    "Dissociate the substance below.",
    0,
    0,
    318,
    167,
    "",
    0,
    {
        {TControlKind::DefPushButton, IDOK, "OK", 16, 140, 50, 16},
        {TControlKind::PushButton, TSplitItDialog::DissociateButton, "&Dissociate", 92, 140, 50, 16},
        {TControlKind::PushButton, TSplitItDialog::SkipButton, "&Skip", 164, 140, 50, 16},
        {TControlKind::PushButton, IDCANCEL, "&Answer", 244, 140, 50, 16},
        {TControlKind::Static, -1, "Species #1:", 20, 70, 40, 8},
        {TControlKind::Static, -1, "Species #2:", 200, 70, 40, 8},
        {TControlKind::DropDownList, TSplitItDialog::ChargeBox1, "", 96, 108, 20, 48, "Charge of species 1"},
        {TControlKind::DropDownList, TSplitItDialog::ChargeBox2, "", 276, 108, 20, 48, "Charge of species 2"},
        {TControlKind::Static, -1, "Select the charge of species #1:", 16, 104, 76, 16},
        {TControlKind::Static, -1, "Select the charge of species #2:", 200, 104, 76, 16},
    }};

// Widths are measured in the same script as the symbol is drawn in, or the line would drift away
// from the gaps between symbols.
TScript ScriptOf(const TSymbol& symbol) {
    return symbol.Kind == skSubscript     ? TScript::Subscript
           : symbol.Kind == skSuperscript ? TScript::Superscript
                                          : TScript::Normal;
}

} // namespace

TSplitWindow::TSplitWindow(QWidget* parent, TDissociation& split)
    : THintWindow(parent, "Substance to dissociate"), Split(split) {
    setCursor(Qt::IBeamCursor);
    setFocusPolicy(Qt::StrongFocus);
    SetLines(BlankLines(&split.Compound()));
}

std::vector<int> TSplitWindow::SymbolWidths() const {
    QImage surface(1, 1, QImage::Format_RGB32);
    QPainter painter(&surface);
    painter.setFont(platform::FormulaFont());
    platform::TQtDC dc(painter);
    // Each symbol as wide as it is drawn: the 1 of a charge of one takes no room.
    const std::vector<TSymbol>& symbols = Split.Compound().Symbols;
    std::vector<int> widths;
    // A symbol that is not drawn still gets an entry, of width 0, so that an index into the widths
    // is also an index into Symbols.
    for (std::size_t i = 0; i < symbols.size(); ++i)
        widths.push_back(
            IsDrawn(symbols, i)
                ? dc.GetTextExtent(std::string_view(&symbols[i].Char, 1), ScriptOf(symbols[i])).Width
                : 0);
    return widths;
}

// A screen reader hears the compound and where the line stands: "AgNO3, split after Ag".
void TSplitWindow::LineMoved() {
    std::string text = FormulaNotation(Split.Compound());
    // SplitIndex is the index of the last symbol before the line, and a negative value adds
    // nothing to the text. For AgNO3 split at index 1, the range ends at 2 and holds A and g,
    // hence "Ag".
    if (Split.SplitIndex() >= 0)
        text += ", split after " + TFormula{{Split.Compound().Symbols.begin(),
                                             Split.Compound().Symbols.begin() + Split.SplitIndex() + 1}}
                                       .Text();
    setAccessibleDescription(QString::fromStdString(Spoken(text)));
    update();
}

void TSplitWindow::HideLine() {
    SetLines({});
    LineHidden = true;
    // A disabled widget gets no mouse or key input and cannot keep the focus, so the caller has to
    // place the focus elsewhere.
    setEnabled(false);
}

void TSplitWindow::paintEvent(QPaintEvent* event) {
    QFrame::paintEvent(event);
    QPainter painter(this);
    PaintLines(painter, TDissociation::TextX);
    if (LineHidden)
        return;
    painter.setPen(QPen(palette().color(QPalette::Text), 2));
    // LineX counts from inside the border, and PaintLines has already reset its own offset, so the
    // border is added here.
    const int x = frameWidth() + FormulaMargin + Split.LineX();
    const int top = frameWidth() + FormulaMargin;
    painter.drawLine(x, top, x, top + FormulaHeight());
}

void TSplitWindow::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton)
        return;
    // The reverse of the offset in paintEvent: with a frame of 1 and the margin of 4, a click at
    // 35 is passed on as 30.
    Split.PlaceLine(SymbolWidths(), event->position().toPoint().x() - frameWidth() - FormulaMargin);
    LineMoved();
}

void TSplitWindow::keyPressEvent(QKeyEvent* event) {
    // Other keys go to the base class, which lets them travel on to the dialog.
    if (event->key() != Qt::Key_Left && event->key() != Qt::Key_Right)
        return THintWindow::keyPressEvent(event);
    Split.StepLine(SymbolWidths(), event->key() == Qt::Key_Left ? -1 : 1);
    LineMoved();
}

TSplitItDialog::TSplitItDialog(QWidget* parent, const TReaction& reaction, TEquation& answer, TSide side,
                               int index)
    : TDialog(parent, SplitItTemplate), AnswerEquation(answer), Split(reaction, answer, side, index) {
    const std::string word = side == TSide::Reactants ? "reactant" : "product";
    SetHelpSection("dissociate");
    HintWindow = new TMessageWindow(this);
    HintWindow->SetLines(HintLines(Split.Compound(), word));
    SplitWindow = new TSplitWindow(this, Split);
    Species1Window = new THintWindow(this, "Species #1");
    Species2Window = new THintWindow(this, "Species #2");
    Species1Window->SetLines(BlankLines(nullptr));
    Species2Window->SetLines(BlankLines(nullptr));
    AnswerWindow = new TAnswerWindow(this, false);
    // The window shows the work copy, so cuts and charges can be seen before OK writes them to the
    // answer.
    AnswerWindow->SetEquation(&Split.Work());

    // The hint, then the answer, then the species under their labels with the compound between
    // them, then the lists and the buttons, each as high as its text or formulas need.
    const int w = width();
    const int w10 = FormulaFieldWidth();
    const int h = FormulaHeight() + 2 * FormulaMargin;
    AddControl(-1, HintWindow, QRect(5, 5, w - 10, std::max(75, HintWindow->LinesHeight(w - 10))));
    const int answerTop = HintWindow->geometry().bottom() + 6;
    AddControl(-1, AnswerWindow, QRect(5, answerTop, w - 10, AnswerViewHeight(*AnswerWindow)));
    const int labelsTop = Units().Rect(0, 70, 0, 0).y();
    // Asks for the space missing above the labels: with the labels at 100 and the answer ending at
    // 130, that is 36 pixels.
    platform::MakeRoom(*this, labelsTop, AnswerWindow->geometry().bottom() + 6 - labelsTop);
    const int speciesTop = AnswerWindow->geometry().bottom() + 6 + fontMetrics().height() + 4;
    // The first MakeRoom may have made the dialog higher, and that growth is taken as the distance
    // the lists have moved. If the template is 300 pixels high and the dialog now 336, lists that
    // began at 190 are looked for at 226.
    const int listsTop =
        Units().Rect(0, 104, 0, 0).y() + std::max(0, height() - Units().Rect(0, 0, 318, 167).height());
    platform::MakeRoom(*this, listsTop, speciesTop + h + 8 - listsTop);
    AddControl(-1, SplitWindow, QRect((w - w10) / 2, speciesTop, w10, h));
    AddControl(-1, Species1Window, QRect(Units().Rect(20, 0, 0, 0).x(), speciesTop, w10, h));
    AddControl(-1, Species2Window, QRect(w - Units().Rect(20, 0, 0, 0).x() - w10, speciesTop, w10, h));
    for (int id : {ChargeBox1, ChargeBox2}) {
        auto* box = Control<QComboBox>(id);
        for (std::string_view charge : ChargeChoices)
            box->addItem(platform::ToQString(charge));
        box->setCurrentText("0");
        // Wide enough to show "5+" whole, and inside the dialog.
        box->resize(std::max(box->width(), box->sizeHint().width()), box->height());
        // Widening may push a box past the right edge. In a dialog 480 wide, a box 50 wide at 440
        // is moved to 425, which leaves 5 pixels.
        box->move(std::min(box->x(), w - 5 - box->width()), box->y());
        // activated is sent for a choice by the user and not for setCurrentText, so the initial
        // "0" does not count as a choice.
        connect(box, &QComboBox::activated, this, [this, id] { ChooseCharge(id == ChargeBox1 ? 1 : 2, id); });
    }
    Bind(IDOK, [this] {
        Split.CmOk(AnswerEquation);
        EndDialog(IDOK);
    });
    Bind(DissociateButton, [this] { CmDissociate(); });
    Bind(SkipButton, [this] { EndDialog(IDSKIP); });
}

// The split and answer windows refer to data in Split, and members are destroyed before the base
// class deletes its child widgets. The controls therefore have to go while Split still exists.
TSplitItDialog::~TSplitItDialog() { DestroyControls(); }

void TSplitItDialog::showEvent(QShowEvent* event) {
    TDialog::showEvent(event);
    // The split window starts with the focus so that Left and Right move the line without a click.
    SplitWindow->setFocus();
}

// A cut that is not Done only brings up a message and returns, with the line still movable for
// another try. After Done the button is disabled, so a compound is cut once.
void TSplitItDialog::CmDissociate() {
    const TCutResult result = Split.Dissociate();
    if (result != TCutResult::Done) {
        platform::MessageBox(this, result == TCutResult::NoRoom ? NoRoomText : RefusedCutText,
                             RefusedCutCaption, MB_OK | MB_ICONEXCLAMATION);
        return;
    }
    Species1Window->SetLines(BlankLines(&Split.Species(1)));
    Species2Window->SetLines(BlankLines(&Split.Species(2)));
    // Each list is named for the species it charges: "Charge of Na, species 1".
    for (int n : {1, 2})
        Control(n == 1 ? ChargeBox1 : ChargeBox2)
            ->setAccessibleName(
                QString::fromStdString(ChargeListName(Split.Species(n)) + ", species " + std::to_string(n)));
    HintWindow->SetLines(SelectLines());
    AnswerWindow->Invalidate();
    Control(DissociateButton)->setEnabled(false);
    SplitWindow->HideLine();
    // This comes last because disabling the button and the split window can itself move the focus.
    Control(ChargeBox1)->setFocus();
}

// n is 1 or 2 and picks both the species and its window. The charge is stored first and the window
// is filled from the stored species, so the view follows the data and not the list.
void TSplitItDialog::ChooseCharge(int n, int controlId) {
    Split.ChooseCharge(n, Control<QComboBox>(controlId)->currentText().toStdString());
    (n == 1 ? Species1Window : Species2Window)->SetLines(BlankLines(&Split.Species(n)));
    AnswerWindow->Invalidate();
}
