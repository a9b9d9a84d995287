#include "tutoring/gui/balance_dialog.h"

#include "answer/gui/answer_window.h"
#include "chem/notation.h"
#include "chem/spoken.h"
#include "platform/drop_down_list.h"
#include "platform/formula_style.h"
#include "platform/help.h"
#include "tutoring/gui/message_window.h"
#include "tutoring/message_lines.h"

#include <algorithm>
#include <vector>

namespace {

const TDialogTemplate BalanceTemplate = {
    "Balance the Equation",
    0,
    0,
    300,
    60,
    "MS Sans Serif",
    8,
    {
        {TControlKind::DefPushButton, IDOK, "OK", 12, 36, 50, 16},
        {TControlKind::PushButton, TBalanceDialog::HintButton, "&Hint", 86, 36, 50, 16},
        {TControlKind::PushButton, IDCANCEL, "&Answer", 160, 36, 50, 16},
        {TControlKind::PushButton, TBalanceDialog::HelpButton, "Help", 234, 36, 50, 16},
    }};

} // namespace

TBalanceDialog::TBalanceDialog(QWidget* parent, TAnswerWindow* answerWindow, const TEquationText& correct,
                               TEquation& answer)
    : TDialog(parent, BalanceTemplate), Correct(correct), Answer(answer), AnswerWindow(answerWindow) {
    SetHelpSection("balance");
    const int w = width();
    MessageWindow = new TMessageWindow(this);
    // Room for the message and the hint below it, whichever coefficient the hint names.
    MessageWindow->SetLines(BalanceLines(correct, answer.ToText(), true));
    const int messageHeight = std::max(MessageWindow->LinesHeight(w - 20), 2 * FormulaHeight());
    AnswerView = new TAnswerWindow(this, false);
    AnswerView->setAccessibleName("Answer");
    AnswerView->SetEquation(&Answer);
    const int answerTop = 10 + messageHeight + 6;
    const int answerHeight = AnswerViewHeight(*AnswerView);

    // Under the answer a row for each species, reactants on the left and products on the right:
    // its list of coefficients, then the species itself.
    const int rowsTop = answerTop + answerHeight + 8;
    const int viewWidth = FormulaFieldWidth() + 2 * FormulaMargin;
    const int viewHeight = FormulaHeight() + 2 * FormulaMargin;
    struct TPlace {
        int Id;
        QWidget* Control;
        QRect Rect;
    };
    std::vector<TPlace> places = {{-1, MessageWindow, QRect(10, 10, w - 20, messageHeight)},
                                  {-1, AnswerView, QRect(10, answerTop, w - 20, answerHeight)}};
    int rowsBottom = rowsTop;
    for (TSide side : {TSide::Reactants, TSide::Products}) {
        std::vector<TFormula>& formulas = answer.Formulas(side);
        const int x = side == TSide::Reactants ? 10 : w / 2 + 5;
        for (int i = 0; i < std::min<int>(static_cast<int>(formulas.size()), SlotsPerSide); ++i) {
            TFormula& formula = formulas[static_cast<std::size_t>(i)];
            const QString name = QString::fromStdString(Spoken(FormulaNotation(formula)));
            auto* list = new platform::TDropDownList(nullptr);
            for (int coefficient = 1; coefficient <= MaxCoefficient; ++coefficient)
                list->addItem(QString::number(coefficient));
            list->setCurrentIndex(std::clamp(formula.Coefficient, 1, MaxCoefficient) - 1);
            list->setAccessibleName("Coefficient of " + name);
            connect(list, &QComboBox::activated, this,
                    [this, &formula](int index) { Choose(formula, index + 1); });
            const QSize listSize = list->sizeHint();
            const int rowHeight = std::max(viewHeight, listSize.height());
            const int y = rowsTop + i * (rowHeight + 4);
            auto* species = new THintWindow(nullptr, name);
            species->SetLines(BlankLines(&formula));
            places.push_back({CoefficientList(side, i), list, QRect(QPoint(x, y), listSize)});
            places.push_back({-1, species, QRect(x + listSize.width() + 6, y, viewWidth, viewHeight)});
            rowsBottom = std::max(rowsBottom, y + rowHeight);
        }
    }
    // The buttons move down below the rows before the rows take their places.
    MakeRoom(*this, Control(IDOK)->y(), rowsBottom + 10 - Control(IDOK)->y());
    for (const TPlace& place : places)
        AddControl(place.Id, place.Control, place.Rect);
    ShowMessage();
    if (QWidget* first = Control(CoefficientList(TSide::Reactants, 0)))
        first->setFocus();

    Bind(IDOK, [this] { EndDialog(IDOK); });
    Bind(HintButton, [this] {
        if (!HintShown)
            ++HintsShown;
        HintShown = true;
        ShowMessage();
    });
    Bind(HelpButton, [this] { platform::ShowHelp(this, "balance"); });
}

TBalanceDialog::~TBalanceDialog() { DestroyControls(); }

// A new coefficient makes the hint about the old ones stale: it is shown again only when asked.
void TBalanceDialog::Choose(TFormula& formula, int coefficient) {
    formula.Coefficient = coefficient;
    HintShown = false;
    AnswerView->Invalidate();
    if (AnswerWindow)
        AnswerWindow->Invalidate();
    ShowMessage();
}

void TBalanceDialog::ShowMessage() {
    MessageWindow->SetLines(BalanceLines(Correct, Answer.ToText(), HintShown));
}
