#include "quiz/gui/quiz_window.h"

#include "answer/gui/equation_dialog.h"
#include "chem/equation_line.h"
#include "library/gui/load_reactions.h"
#include "library/gui/remembered_choice.h"
#include "library/gui/type_dialog.h"
#include "library/settings.h"
#include "library/user_folder.h"
#include "platform/message_box.h"
#include "platform/qt_dc.h"
#include "quiz/gui/practice_dialog.h"
#include "quiz/gui/result_window.h"
#include "resources/commands.h"
#include "tutoring/gui/steps_window.h"
#include "tutoring/gui/tutor.h"

#include <QGuiApplication>
#include <QPainter>
#include <QScreen>

#include <chrono>
#include <cstdint>
#include <functional>
#include <random>

namespace {

// A new order for every Start, even two in one second: the clock at its full resolution mixed
// with the system's random source.
std::mt19937 NewGenerator() {
    std::random_device device;
    const auto now = static_cast<std::uint64_t>(std::chrono::system_clock::now().time_since_epoch().count());
    std::seed_seq seed{device(), device(), static_cast<unsigned>(now), static_cast<unsigned>(now >> 32)};
    return std::mt19937(seed);
}

// The quiz's dialogs, each run modally over the quiz window.
class TQuizDialogBoxes : public TQuizDialogs {
public:
    explicit TQuizDialogBoxes(TQuizWindow& window) : Window(window) {}

    // The name and the balanced choice are those of the last quiz, kept for the next when they
    // change.
    bool SelectTypes(TTypeSelection& selection) override {
        TQuizChoices choices = RememberedQuizChoices();
        TTypeDialog dialog(&Window, &selection, &choices);
        if (dialog.Execute() != IDOK)
            return false;
        Window.TakeChoices(choices);
        return true;
    }
    bool SelectPractice(TPracticeChoice& choice) override {
        TQuizChoices choices = RememberedQuizChoices();
        TPracticeDialog dialog(&Window, &choice, &choices);
        if (dialog.Execute() != IDOK)
            return false;
        Window.TakeChoices(choices);
        // A kind's questions are made when first asked for, which can take a second or two.
        QGuiApplication::setOverrideCursor(Qt::WaitCursor);
        for (const std::int32_t kind : choice.Types)
            GeneratedPool(kind);
        QGuiApplication::restoreOverrideCursor();
        return true;
    }
    TQuestionEnd AskQuestion(const TReaction& reaction, const TCorrectEquation& correct,
                             const TQuestionPlace& place, TEquationText& answerText,
                             TQuestionRecord& answered) override {
        int points = 0;
        TEquationDialog dialog(&Window, reaction, correct, &answerText, &points, MakeTutor, MakeStepsBoxes);
        dialog.ShowPlace(QString::fromStdString(place.Text()));
        const int code = dialog.Execute();
        const TCheckResult& checked = dialog.Checked();
        answered.FirstAnswer = checked.FirstAnswer;
        answered.FirstPoints = checked.FirstPoints;
        answered.FinalPoints = points;
        answered.Tutored = checked.Tutored;
        answered.Corrections = checked.Tutoring.Corrections;
        answered.Hints = checked.Tutoring.Hints;
        answered.AskedForAnswer = checked.Tutoring.AskedForAnswer;
        return QuestionEnd(code);
    }
    void ShowResultsNotSaved(const std::string& text) override {
        platform::MessageBox(&Window, QString::fromStdString(text), "Warning", MB_OK | MB_ICONEXCLAMATION);
    }
    void ShowResult(const TReaction& reaction, const TEquationText& correctText,
                    const TEquationText& answerText, int points, int score, int total) override {
        TResultWindow dialog(&Window, correctText, answerText, reaction.Question, points, score, total,
                             QuestionSteps(reaction));
        dialog.Execute();
    }
    void ShowCompleted() override {
        platform::MessageBox(&Window, QuizCompletedText, "Information", MB_OK | MB_ICONEXCLAMATION);
    }
    bool ShowSummary(const std::string& text, bool offerPractice) override {
        const QStringList more = offerPractice ? QStringList{PractiseMissedText} : QStringList{};
        return platform::MessageBox(&Window, QString::fromStdString(text), QuizSummaryCaption,
                                    MB_OK | MB_ICONINFORMATION, more, "summary") == IDMORE;
    }
    void Repaint() override { Window.Invalidate(); }

private:
    TQuizWindow& Window;
};

} // namespace

TQuestionEnd QuestionEnd(int code) {
    if (code == IDCANCEL)
        return TQuestionEnd::Quit;
    return code == IDBELOWTHREE ? TQuestionEnd::BelowThree : TQuestionEnd::Three;
}

TQuizWindow::TQuizWindow(QWidget* parent, TLibraryFile& file)
    : QWidget(parent), Quiz(LoadedReactions(file, this)), LibraryPath(file.Path) {
    // A screen can go while the program runs; the window then keeps the size it has.
    if (const QScreen* primary = QGuiApplication::primaryScreen()) {
        const QSize screen = primary->size();
        setGeometry(screen.width() / 9, screen.height() / 9, 6 * (screen.width() / 9),
                    6 * (screen.height() / 9));
    }
    setAutoFillBackground(true);
    UpdateAccessibleText();
}

bool TQuizWindow::Command(int id) {
    if (id == CM_START)
        CmStart();
    else if (id == CM_PRACTICE)
        CmPractice();
    else
        return false;
    return true;
}

TQuizChoices RememberedQuizChoices() {
    return {RememberedStudentName(), RememberedChoice(BalancedQuizSetting)};
}

void TQuizWindow::TakeChoices(const TQuizChoices& choices) {
    RememberStudentName(this, choices.Name);
    RememberChoice(this, BalancedQuizSetting, choices.Balanced);
    Quiz.Name = choices.Name;
    Quiz.MissedOnly = choices.MissedOnly;
    Quiz.Mode = choices.Balanced ? TEquationMode::Balanced : TEquationMode::Plain;
}

void TQuizWindow::CmStart() {
    Run([this](TQuizDialogs& dialogs, const TQuiz::TRandom& random) { Quiz.CmStart(dialogs, random); });
}

void TQuizWindow::CmPractice() {
    Run([this](TQuizDialogs& dialogs, const TQuiz::TRandom& random) { Quiz.CmPractice(dialogs, random); });
}

void TQuizWindow::StartChosen(const std::vector<std::size_t>& chosen, TQuizOrder order) {
    Run([&](TQuizDialogs& dialogs, const TQuiz::TRandom& random) {
        Quiz.StartChosen(dialogs, random, chosen, order);
    });
}

void TQuizWindow::Run(const std::function<void(TQuizDialogs&, const TQuiz::TRandom&)>& quiz) {
    std::mt19937 generator = NewGenerator();
    // Read at each Start: the teacher may have named another folder since.
    Quiz.Results = ResultsFolderOf(LibraryPath);
    const std::filesystem::path own = UserFolder();
    Quiz.OwnResults = own.empty() ? own : own / DefaultResultsFolder;
    TQuizDialogBoxes dialogs(*this);
    quiz(dialogs, [&generator] { return static_cast<unsigned>(generator()); });
}

void TQuizWindow::Invalidate() {
    UpdateAccessibleText();
    update();
}

void TQuizWindow::Paint(QPainter& painter) {
    platform::TQtDC dc(painter);
    dc.TextOut(30, 10, QuizPrompt);
    const std::string scoreLine = Quiz.ScoreLine();
    if (!scoreLine.empty())
        dc.TextOut(30, 10 + 3 * LineHeight(dc), scoreLine);
}

void TQuizWindow::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    Paint(painter);
}

void TQuizWindow::UpdateAccessibleText() {
    setAccessibleName(QuizPrompt);
    setAccessibleDescription(QString::fromStdString(Quiz.ScoreLine()));
}
