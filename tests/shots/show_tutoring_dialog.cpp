// Opens one tutoring dialog in a real window, for screenshots, or prints its accessibility tree as a
// screen reader walks it (role, name, value, description and state of each node):
//   show_tutoring_dialog charge|dissociate|dissociated|spectator|wrong|missing [--tree]

#include "answer/gui/answer_window.h"
#include "library/text_format.h"
#include "platform/test_hooks.h"
#include "resources/gui/resource_files.h"
#include "tutoring/gui/change_charge_dialog.h"
#include "tutoring/gui/split_it_dialog.h"
#include "tutoring/gui/substance_dialog.h"

#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QMetaEnum>
#include <QPushButton>

#include <cstdio>
#include <cstring>
#include <functional>
#include <map>
#include <memory>
#include <string>

namespace {

// A reaction whose question and correct equation are given in the library notation.
TReaction Reaction(const char* question, const char* equation) {
    TReaction reaction(question, rtMiscellaneous);
    if (const std::string fault = ParseEquation(equation, reaction); !fault.empty())
        std::fprintf(stderr, "%s: %s\n", equation, fault.c_str());
    return reaction;
}

// The student's answer, written in the same notation.
TEquation Answer(const char* equation) {
    const TReaction written = Reaction("", equation);
    TEquation answer;
    for (TSide side : {TSide::Reactants, TSide::Products})
        for (const TSubstance& s : side == TSide::Reactants ? written.Reactants : written.Products)
            if (*s.Formula)
                answer.Formulas(side).push_back(SpeciesFormula(s.Formula, s.Charge));
    answer.ArrowEntered = !answer.Products.empty();
    return answer;
}

void PrintTree(QAccessibleInterface* node, int depth) {
    if (!node)
        return;
    const QAccessible::State state = node->state();
    QString flags;
    for (auto [on, word] : {std::pair{state.focused, "focused"},
                            {state.selected, "selected"},
                            {state.disabled, "disabled"},
                            {state.invisible, "invisible"}})
        if (on)
            flags += QString(" [") + word + "]";
    const QString value = node->text(QAccessible::Value);
    const QString description = node->text(QAccessible::Description);
    std::printf("%*s%s \"%s\"%s%s%s\n", depth * 2, "",
                QMetaEnum::fromType<QAccessible::Role>().valueToKey(node->role()),
                qPrintable(node->text(QAccessible::Name)),
                value.isEmpty() ? "" : qPrintable(" value \"" + value + "\""),
                description.isEmpty() ? "" : qPrintable(" description \"" + description + "\""),
                qPrintable(flags));
    for (int i = 0; i < node->childCount(); ++i)
        PrintTree(node->child(i), depth + 1);
}

} // namespace

int main(int argc, char** argv) {
    const bool tree = argc > 2 && std::strcmp(argv[2], "--tree") == 0;
    if (tree)
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    platform::UseProgramFiles(KemTutorFiles());
    const std::string which = argc > 1 ? argv[1] : "";

    TReaction silver = Reaction("AgNO3(aq) + NaCl(aq) ->", "Ag+ + Cl- -> AgCl");
    TReaction lead = Reaction("Pb(NO3)2(aq) + KI(aq) ->", "Pb^2+ + I- -> PbI2");
    TEquation acetateAnswer = Answer("HC2H3O2 + OH- -> C2H3O2 + H2O");
    TEquation silverAnswer = Answer("AgNO3 + NaCl -> AgCl");
    TEquation spectatorAnswer = Answer("Na+ + Ag+ + Cl- -> AgCl");
    TEquation leadAnswer = Answer("Pb(NO3)2 + I- -> PbI2");
    TAnswerWindow answerWindow(nullptr, true);
    answerWindow.SetEquation(&acetateAnswer);

    const std::map<std::string, std::function<std::unique_ptr<QDialog>()>> dialogs = {
        {"charge",
         [&] {
             return std::make_unique<TChangeChargeDialog>(nullptr, &answerWindow, "-1",
                                                          &acetateAnswer.Products[0]);
         }},
        {"dissociate",
         [&] {
             return std::make_unique<TSplitItDialog>(nullptr, silver, silverAnswer, TSide::Reactants, 0);
         }},
        {"dissociated",
         [&] {
             auto dialog =
                 std::make_unique<TSplitItDialog>(nullptr, silver, silverAnswer, TSide::Reactants, 0);
             // Cut after Ag and give Ag its charge, as a student does with the keys.
             dialog->SplitWindow->setFocus();
             for (Qt::Key key : {Qt::Key_Right, Qt::Key_Right}) {
                 QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
                 QApplication::sendEvent(dialog->SplitWindow, &press);
             }
             platform::ControlOf<QPushButton>(*dialog, TSplitItDialog::DissociateButton)->click();
             auto* list = platform::ControlOf<QComboBox>(*dialog, TSplitItDialog::ChargeBox1);
             list->setCurrentIndex(list->findText("1+"));
             emit list->activated(list->currentIndex());
             return std::unique_ptr<QDialog>(std::move(dialog));
         }},
        {"spectator",
         [&] {
             return std::make_unique<TEditSubstanceDialog>(nullptr, silver, spectatorAnswer, TSide::Reactants,
                                                           0);
         }},
        {"wrong",
         [&] {
             return std::make_unique<TEditSubstanceDialog>(nullptr, lead, leadAnswer, TSide::Reactants, 0);
         }},
        {"missing",
         [&] {
             return std::make_unique<TAddSubstanceDialog>(nullptr, silver, spectatorAnswer, TSide::Products);
         }},
    };
    const auto found = dialogs.find(which);
    if (found == dialogs.end()) {
        std::fprintf(stderr, "usage: %s charge|dissociate|dissociated|spectator|wrong|missing [--tree]\n",
                     argv[0]);
        return 2;
    }
    std::unique_ptr<QDialog> dialog = found->second();
    if (!tree)
        return dialog->exec() >= 0 ? 0 : 1;
    dialog->show();
    QApplication::processEvents();
    PrintTree(QAccessible::queryAccessibleInterface(dialog.get()), 0);
    return 0;
}
