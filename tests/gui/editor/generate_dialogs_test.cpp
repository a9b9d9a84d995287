#include "assistant/generate.h"
#include "chem/spoken.h"
#include "editor/gui/generate_dialogs.h"
#include "editor/gui/react_window.h"
#include "editor/list_layout.h"
#include "library/reaction_file.h"
#include "make_reaction.h"
#include "platform/test_hooks.h"
#include "resources/commands.h"
#include "working_folder.h"

#include <QAccessible>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>
#include <QTest>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using platform::Click;
using platform::ControlOf;
using platform::TTestHooks;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

std::vector<std::string> FileEntries() {
    TReactionList list;
    EXPECT_EQ(ReadReactionFile(ReactionFileName, list).Status, TReadStatus::Sound);
    std::vector<std::string> entries;
    for (const auto& record : list)
        entries.push_back(std::to_string(record->Type) + " " + record->Question);
    return entries;
}

QString Description(QWidget* widget) {
    return QAccessible::queryAccessibleInterface(widget)->text(QAccessible::Description);
}

TEST(AddGeneratedReactions, TheTeacherChoosesTypesCountAndSeedThenUnticksAndTheRestAreSaved) {
    const std::vector<std::int32_t> types = {rtPrecipitation, rtRedox};
    const std::vector<TGeneratedQuestion> made = GenerateQuestions(types, 4, 77);
    ASSERT_EQ(made.size(), 4u);
    TWorkingFolder folder;
    {
        TReactionList list;
        list.push_back(MakeReaction("HCl + NaOH", rtAcidBase, {{"H", 1}, {"OH", -1}}, {{"H2O", 0}}));
        // The library has the first question made already, written otherwise.
        list.push_back(MakeReaction(" " + made[0].Question + " ", rtMiscellaneous, {{"X", 0}}, {{"Y", 0}}));
        ASSERT_TRUE(WriteReactionFile(ReactionFileName, list).Sound);
    }
    TTestHooks hooks;
    TLibraryFile file;
    TReactWindow window(nullptr, file);
    window.Editor.SetTicked(0, true);
    hooks.ExpectDialog([](QDialog& d) {
        EXPECT_EQ(d.windowTitle(), "Add Generated Reactions");
        for (std::int32_t type : GeneratedTypes())
            EXPECT_TRUE(ControlOf<QCheckBox>(d, TGenerateDialog::TypeBoxId(type))->isChecked()) << type;
        auto* none = ControlOf<QCheckBox>(d, TGenerateDialog::TypeBoxId(NoReactionKind));
        EXPECT_FALSE(none->isChecked());
        EXPECT_EQ(none->text(), "N&o Reaction (every ion stays in solution)");
        EXPECT_EQ(ControlOf<QCheckBox>(d, TGenerateDialog::TypeBoxId(rtRedox))->text(),
                  "&Redox (single displacement)");
        EXPECT_EQ(ControlOf<QSpinBox>(d, TGenerateDialog::CountId)->value(), 10);
        const std::optional<std::uint64_t> fresh =
            SeedFromText(ControlOf<QLineEdit>(d, TGenerateDialog::SeedId)->text().toStdString());
        ASSERT_TRUE(fresh);
        EXPECT_LT(*fresh, 1000000u);
        ControlOf<QCheckBox>(d, TGenerateDialog::TypeBoxId(rtAcidBase))->setChecked(false);
        ControlOf<QCheckBox>(d, TGenerateDialog::TypeBoxId(rtMiscellaneous))->setChecked(false);
        ControlOf<QSpinBox>(d, TGenerateDialog::CountId)->setValue(4);
        ControlOf<QLineEdit>(d, TGenerateDialog::SeedId)->setText("77");
        Click(d, IDOK);
    });
    hooks.ExpectDialog([&](QDialog& d) {
        auto& offered = dynamic_cast<TGeneratedDialog&>(d);
        EXPECT_EQ(d.windowTitle(), "Generated Reactions");
        EXPECT_EQ(ControlOf<QLabel>(d, TGeneratedDialog::TextId)->text(),
                  "Untick any question you do not want; the ticked ones are added to the library. 1 question "
                  "already in the library was left out.");
        const std::vector<QCheckBox*>& boxes = offered.List->Boxes;
        ASSERT_EQ(boxes.size(), 3u);
        QStringList rows;
        for (std::size_t row = 0; row < boxes.size(); ++row) {
            EXPECT_TRUE(boxes[row]->isChecked());
            TReaction record(made[row + 1].Question, made[row + 1].Type);
            ASSERT_EQ(ParseEquation(made[row + 1].Equation, record), "");
            const QString said = QString::fromStdString(Spoken(RowText(record, row)));
            EXPECT_EQ(Description(boxes[row]), said);
            EXPECT_EQ(boxes[row]->accessibleName(), QString("Keep question %1").arg(row + 1));
            rows << said;
        }
        EXPECT_EQ(Description(offered.List), rows.join('\n'));
        // The focus starts on the first box: Space unticks it, Tab goes to the next.
        EXPECT_EQ(d.focusWidget(), boxes[0]);
        QTest::keyClick(boxes[0], Qt::Key_Space);
        QTest::keyClick(boxes[0], Qt::Key_Tab);
        EXPECT_EQ(d.focusWidget(), boxes[1]);
        QTest::keyClick(boxes[1], Qt::Key_Space);
        // A click on a question's text ticks it again.
        const QRect second = boxes[1]->geometry();
        QTest::mouseClick(boxes[1]->parentWidget(), Qt::LeftButton, {},
                          QPoint(second.right() + 4 * second.height(), second.center().y()));
        EXPECT_FALSE(boxes[0]->isChecked());
        EXPECT_TRUE(boxes[1]->isChecked());
        Click(d, IDOK);
    });
    window.Command(CM_ADDGENERATED);
    EXPECT_THAT(hooks.Problems(), IsEmpty());
    EXPECT_THAT(FileEntries(), ElementsAre("1 HCl + NaOH", "4  " + made[0].Question + " ",
                                           std::to_string(made[2].Type) + " " + made[2].Question,
                                           std::to_string(made[3].Type) + " " + made[3].Question));
    EXPECT_EQ(window.TickedReactions().size(), 1u);
    EXPECT_STREQ(window.TickedReactions()[0]->Question, "HCl + NaOH");
}

TEST(AddGeneratedReactions, OkWantsATypeAndASeedThatIsANumberAndTheBoxesTickAllOrNone) {
    TGenerateChoice choice = DefaultGenerateChoice();
    choice.Seed = 5;
    TTestHooks hooks;
    hooks.ExpectDialog([](QDialog& d) {
        QWidget* ok = ControlOf(d, IDOK);
        for (std::int32_t type : GeneratedKinds())
            ControlOf<QCheckBox>(d, TGenerateDialog::TypeBoxId(type))->setChecked(false);
        EXPECT_FALSE(ok->isEnabled());
        ControlOf<QCheckBox>(d, TGenerateDialog::TypeBoxId(rtAcidBase))->setChecked(true);
        EXPECT_TRUE(ok->isEnabled());
        auto* seed = ControlOf<QLineEdit>(d, TGenerateDialog::SeedId);
        for (const char* wrong : {"", "18446744073709551616"}) {
            seed->setText(wrong);
            Click(d, IDOK);
            EXPECT_TRUE(d.isVisible()) << wrong;
            EXPECT_EQ(d.focusWidget(), seed);
        }
        // Only digits can be typed.
        seed->clear();
        QTest::keyClicks(seed, "-4x2");
        EXPECT_EQ(seed->text(), "42");
        EXPECT_EQ(ControlOf<QSpinBox>(d, TGenerateDialog::CountId)->maximum(), 100);
        Click(d, IDOK);
    });
    hooks.ExpectMessage();
    hooks.ExpectMessage();
    TGenerateDialog dialog(nullptr, &choice);
    EXPECT_EQ(dialog.Execute(), IDOK);
    EXPECT_THAT(hooks.Problems(), IsEmpty());
    ASSERT_EQ(hooks.Messages().size(), 2u);
    EXPECT_EQ(hooks.Messages()[0].Text, SeedFaultText);
    EXPECT_THAT(choice.Types, ElementsAre(rtAcidBase));
    EXPECT_EQ(choice.Seed, 42u);

    TGeneratedOffer offer = OfferGenerated({}, choice);
    std::vector<bool> kept(offer.Reactions.size(), true);
    for (const auto& [button, ticked] :
         {std::pair{TGeneratedDialog::UntickAllId, false}, std::pair{TGeneratedDialog::TickAllId, true}}) {
        hooks.ExpectDialog([button = button](QDialog& d) {
            Click(d, button);
            Click(d, IDOK);
        });
        TGeneratedDialog dialog(nullptr, offer, &kept);
        EXPECT_EQ(dialog.Execute(), IDOK);
        EXPECT_EQ(kept, std::vector<bool>(10, ticked));
    }
    EXPECT_THAT(hooks.Problems(), IsEmpty());
}

} // namespace
