/*
 * Exercises the quiz result dialog without showing it: the painting test renders it into an image
 * and looks for dark pixels inside the rectangles its layout reports. The fixture fills one
 * correct and one answered equation, which the painting and wording tests hand to the dialog. The
 * steps test instead derives the correct equation from a reaction and follows a button click into
 * a second dialog, whose description a hook captures.
 */
#include "quiz/gui/result_window.h"

#include "chem/spoken.h"
#include "make_reaction.h"
#include "platform/formula_style.h"
#include "platform/test_hooks.h"
#include "tutoring/gui/steps_window.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QFontMetrics>
#include <QImage>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstring>

namespace {

// Charges are passed as signed decimal text without a plus sign: "2" is 2+, "-1" is a single minus
// and "0" is neutral.
void Put(TEquationText& text, TSide side, int i, const char* formula, const char* charge) {
    std::strcpy(text.Formula(side, i), formula);
    std::strcpy(text.Charge(side, i), charge);
}

// Lead chromate: the student wrote CrO4- for CrO4^2- and left out the product.
class ResultWindowTest : public testing::Test {
protected:
    ResultWindowTest() {
        Put(Answer, TSide::Reactants, 0, "Pb", "2");
        Put(Answer, TSide::Reactants, 1, "CrO4", "-1");
        Put(Correct, TSide::Reactants, 0, "Pb", "2");
        Put(Correct, TSide::Reactants, 1, "CrO4", "-2");
        // Only the correct equation gets a product, so the answer's right side stays unfilled and
        // its spoken form must stop after "yields".
        Put(Correct, TSide::Products, 0, "PbCrO4", "0");
    }
    TEquationText Answer;
    TEquationText Correct;
};

// Whether the rectangle holds pixels clearly darker than the dialog's background.
bool Inked(const QImage& image, QRect rect, QColor background) {
    // Clipping keeps every pixel read inside the image. A rectangle wholly outside becomes empty,
    // so the loops don't run and the result is false.
    rect &= image.rect();
    // QRect's bottom and right are inclusive, hence <= in both loops. A pixel counts when its grey
    // level is more than 80 below the background's: on a background of 240 it must be under 160.
    for (int y = rect.top(); y <= rect.bottom(); ++y)
        for (int x = rect.left(); x <= rect.right(); ++x)
            if (qGray(image.pixel(x, y)) < qGray(background.rgb()) - 80)
                return true;
    return false;
}

TEST_F(ResultWindowTest, PaintsEveryItemAndGrowsToHoldThemAboveOK) {
    TResultWindow dialog(nullptr, Correct, Answer, "Pb(NO3)2(aq) + K2CrO4(aq) ->", 1, 4, 9);
    const QImage picture = dialog.grab().toImage();
    const QColor background = dialog.palette().color(QPalette::Window);
    const QRect ok = dialog.Control(IDOK)->geometry();
    int lowest = 0;
    for (const TResultItem& item : dialog.Layout().Items) {
        SCOPED_TRACE(item.Text);
        EXPECT_TRUE(Inked(picture, QRect(item.X, item.Y, item.Width, item.Height), background));
        EXPECT_TRUE(dialog.rect().contains(QRect(item.X, item.Y, item.Width, item.Height)));
        // This is the first row of pixels below the item: Y 10 with height 20 gives 30, so OK's
        // top must be at least 31.
        lowest = std::max(lowest, item.Y + item.Height);
    }
    EXPECT_GT(ok.top(), lowest) << "OK stands below the last row";
    EXPECT_TRUE(dialog.rect().contains(ok));
    // The question has its own entry in the layout, apart from Items, so it needs a separate
    // check.
    const TResultItem& question = dialog.Layout().Question;
    EXPECT_TRUE(Inked(picture, QRect(question.X, question.Y, question.Width, question.Height), background));
}

TEST_F(ResultWindowTest, EquationsAreInTheFormulaStyleAndReadInWords) {
    TResultWindow dialog(nullptr, Correct, Answer, "Pb(NO3)2(aq) + K2CrO4(aq) ->", 1, 4, 9);
    const QFontMetrics formula(platform::FormulaFont());
    const QFontMetrics text(dialog.font());
    for (const TResultItem& item : dialog.Layout().Items) {
        if (item.Text == "P" || item.Text == "Your Answer :") {
            SCOPED_TRACE(item.Text);
            // Exact width and height tie each item to one font: "P" to the formula font, the label
            // to the dialog's own.
            const QFontMetrics& metrics = item.Text == "P" ? formula : text;
            EXPECT_EQ(item.Width, metrics.horizontalAdvance(QString::fromStdString(item.Text)));
            EXPECT_EQ(item.Height, metrics.height());
        }
    }
    // If both fonts had the same height, the height checks above could not tell them apart.
    EXPECT_GT(formula.height(), text.height());
    const QString read = QAccessible::queryAccessibleInterface(&dialog)->text(QAccessible::Description);
    // A charge of one is read without its number, so "-1" gives "minus" while "2" gives "2 plus".
    // The newline right after "yields" shows that no product is read.
    EXPECT_TRUE(read.contains("Pb 2 plus, plus Cr O 4 minus, yields\n")) << read.toStdString();
    EXPECT_TRUE(read.contains("Pb 2 plus, plus Cr O 4 2 minus, yields Pb Cr O 4\n")) << read.toStdString();
    // U+2212 is the typographic minus sign, which must not reach the description in place of the
    // word.
    EXPECT_FALSE(read.contains(QChar(0x2212)));
}

// "&Steps" opens the steps of a question the assistant derives; a declined one has no such button.
TEST(ResultWindowSteps, OfferedOnlyWhereTheQuestionHasSteps) {
    TEquationText answer;
    Put(answer, TSide::Reactants, 0, "AgNO3", "");
    Put(answer, TSide::Products, 0, "AgCl", "");
    const TEquationText correct = EquationText(*MakeReaction("AgNO3(aq) + NaCl(aq) ->", "Ag+ + Cl- -> AgCl"));
    platform::TTestHooks hooks;
    std::string shown;
    // The handler is registered before the click that opens the dialog. It copies the description
    // into a string declared outside, then presses OK.
    hooks.ExpectDialog([&shown](QDialog& d) {
        EXPECT_EQ(d.windowTitle(), "Steps");
        shown = d.accessibleDescription().toStdString();
        platform::Click(d, IDOK);
    });
    {
        TResultWindow dialog(nullptr, correct, answer, "AgNO3(aq) + NaCl(aq) ->", 1, 1, 3,
                             QuestionSteps(*MakeReaction("AgNO3(aq) + NaCl(aq) ->", "Ag+ + Cl- -> AgCl")));
        auto* steps = platform::ControlOf<QAbstractButton>(dialog, StepsButton);
        ASSERT_NE(steps, nullptr);
        EXPECT_EQ(steps->text(), "&Steps");
        EXPECT_FALSE(steps->geometry().intersects(dialog.Control(IDOK)->geometry()));
        platform::Click(dialog, StepsButton);
    }
    EXPECT_THAT(hooks.Problems(), testing::IsEmpty());
    // The newlines on both sides require each equation to fill a whole line of the description.
    // The three forms run from full to ionic to net: dropping NO3- and Na+, present on both sides,
    // leaves Ag+ and Cl- giving AgCl.
    for (const char* equation :
         {"AgNO3(aq) + NaCl(aq) -> AgCl(s) + NaNO3(aq)",
          "Ag+(aq) + NO3-(aq) (spectator) + Na+(aq) (spectator) + Cl-(aq) -> AgCl(s) + NO3-(aq) "
          "(spectator) + Na+(aq) (spectator)",
          "Ag+(aq) + Cl-(aq) -> AgCl(s)"})
        EXPECT_NE(shown.find("\n" + Spoken(equation) + "\n"), std::string::npos) << equation;

    // This question is a sentence rather than an equation, and the steps made from it must leave
    // the dialog without the button.
    const auto declined =
        MakeReaction("AgCl(s) dissolves when excess NH3(aq) is added.", "AgCl + NH3 -> Ag(NH3)2+ + Cl-");
    TResultWindow dialog(nullptr, EquationText(*declined), answer, declined->Question, 0, 0, 3,
                         QuestionSteps(*declined));
    EXPECT_EQ(platform::ControlOf(dialog, StepsButton), nullptr);
}

} // namespace
