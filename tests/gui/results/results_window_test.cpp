#include "results/gui/results_window.h"

#include "gui/shown_help.h"
#include "platform/help.h"
#include "platform/test_hooks.h"
#include "results/results_csv.h"
#include "results/results_file.h"
#include "temp_folder.h"
#include "working_folder.h"

#include <QDateEdit>
#include <QFileDialog>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

TQuestionRecord Question(int type, const char* question, const char* firstAnswer, int first, int final) {
    TQuestionRecord q;
    q.Type = type;
    q.Question = question;
    q.Correct = "Ag+ + Cl- -> AgCl";
    q.FirstAnswer = firstAnswer;
    q.FirstPoints = first;
    q.FinalPoints = final;
    q.AskedForAnswer = final < 3;
    return q;
}

// A class's folder as the quizzes wrote it, with a file that is not whole.
struct TClassFolder : TWorkingFolder {
    TClassFolder() {
        std::filesystem::create_directory(Folder);
        Write("Ana", "2027-01-02T09:00:00+01:00",
              {Question(0, "AgNO3 + NaCl ->", "Ag+ + Cl- -> AgCl", 3, 3),
               Question(1, "HCl + NaOH ->", "H2O", 1, 2)});
        Write("Bo, \"B\"", "2027-01-03T09:00:00+01:00", {Question(0, "AgNO3 + NaCl ->", "=AgCl", 0, 3)});
        Write("Ana", "2027-01-05T09:00:00+01:00", {Question(2, "Zn + CuSO4 ->", "Zn -> Cu", 2, 3)});
        WriteFileText((Folder / "cut.kemresults").string(), "kemtutor-results\t1\nname\tCy\n");
    }
    void Write(const std::string& name, const std::string& start,
               const std::vector<TQuestionRecord>& questions) {
        TResultsFile file({name, start, start, TQuizMode::NetIonic, TPractice::None, {}});
        ASSERT_TRUE(file.Create(Folder, false).Sound);
        for (const TQuestionRecord& q : questions)
            ASSERT_TRUE(file.Add(q).Sound);
    }
    const std::filesystem::path Folder = std::filesystem::current_path() / "results";
};

// The table as shown, a line per row, its cells joined by spaces; only the first columns.
std::vector<std::string> Rows(const QTableWidget& table, int columns) {
    std::vector<std::string> rows;
    for (int r = 0; r < table.rowCount(); ++r) {
        QStringList cells;
        for (int c = 0; c < columns; ++c)
            cells << table.item(r, c)->text();
        rows.push_back(cells.join(' ').toStdString());
    }
    return rows;
}

TEST(ResultsWindow, ShowsARowPerStudentSortedByAnyColumnAndListsSkippedFiles) {
    TClassFolder folder;
    TResultsWindow window(nullptr, folder.Folder);
    ASSERT_EQ(window.Table->columnCount(), static_cast<int>(GradebookColumns().size()));
    EXPECT_EQ(window.Table->horizontalHeaderItem(4)->text(), "Final points");
    // Name, quizzes, questions, first check points, final points, asked for the answer; by name at
    // first.
    EXPECT_THAT(Rows(*window.Table, 6), ElementsAre("Ana 2 3 6 8 1", "Bo, \"B\" 1 1 0 3 0"));
    // Numbers sort as numbers, not as texts.
    window.Table->sortItems(3, Qt::DescendingOrder);
    EXPECT_THAT(Rows(*window.Table, 1), ElementsAre("Ana", "Bo, \"B\""));
    window.Table->sortItems(3, Qt::AscendingOrder);
    EXPECT_THAT(Rows(*window.Table, 1), ElementsAre("Bo, \"B\"", "Ana"));
    EXPECT_TRUE(window.Foot->isVisibleTo(&window));
    EXPECT_THAT(window.Foot->text().toStdString(), testing::HasSubstr("cut.kemresults: cut short"));
}

// The dates chosen keep the quizzes that started on them, both ends included.
TEST(ResultsWindow, TheDateRangeFiltersTheQuizzesByTheirStart) {
    TClassFolder folder;
    TResultsWindow window(nullptr, folder.Folder);
    const struct {
        QDate From, To;
        std::vector<std::string> Rows;
    } cases[] = {
        {QDate(2027, 1, 3), {}, {"Ana 1 1", "Bo, \"B\" 1 1"}},
        {{}, QDate(2027, 1, 2), {"Ana 1 2"}},
        {QDate(2027, 1, 4), QDate(2027, 1, 5), {"Ana 1 1"}},
        {QDate(2027, 2, 1), {}, {}},
        {{}, {}, {"Ana 2 3", "Bo, \"B\" 1 1"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Rows.size());
        window.From->setDate(c.From.isValid() ? c.From : window.From->minimumDate());
        window.To->setDate(c.To.isValid() ? c.To : window.To->minimumDate());
        window.Table->sortItems(0);
        EXPECT_EQ(Rows(*window.Table, 3), c.Rows);
    }
}

TEST(ResultsWindow, RefreshReadsTheQuizzesThatArrivedSince) {
    TClassFolder folder;
    TResultsWindow window(nullptr, folder.Folder);
    folder.Write("Cy", "2027-01-06T09:00:00+01:00", {Question(4, "Q", "A", 3, 3)});
    EXPECT_EQ(window.Table->rowCount(), 2);
    window.RefreshButton->click();
    window.Table->sortItems(0);
    EXPECT_THAT(Rows(*window.Table, 2), ElementsAre("Ana 2", "Bo, \"B\" 1", "Cy 1"));
}

TEST(ResultsWindow, AStudentsRowOpensTheirQuestionsOnePerLine) {
    TClassFolder folder;
    TResultsWindow window(nullptr, folder.Folder);
    window.Table->sortItems(0);
    platform::TTestHooks hooks;
    std::vector<std::string> lines;
    hooks.ExpectDialog([&lines](QDialog& d) {
        EXPECT_EQ(d.windowTitle(), "Results of Ana");
        lines = Rows(*dynamic_cast<TStudentResults&>(d).Table, 5);
        d.accept();
    });
    window.From->setDate(QDate(2027, 1, 1));
    window.OpenStudent(0);
    EXPECT_THAT(hooks.Problems(), IsEmpty());
    EXPECT_THAT(lines,
                ElementsAre("2027-01-02 AgNO3 + NaCl -> Ag+ + Cl- -> AgCl 3 3",
                            "2027-01-02 HCl + NaOH -> H2O 1 2", "2027-01-05 Zn + CuSO4 -> Zn -> Cu 2 3"));
}

// F1 in the window, and in a student's questions, opens the help at the part about the window.
TEST(ResultsWindow, F1OpensItsPartOfTheHelp) {
    TClassFolder folder;
    std::filesystem::copy_file(KEM_DATA_DIR "/kemtutor.html", "kemtutor.html");
    EXPECT_THAT(ReadFileText("kemtutor.html"), testing::HasSubstr("id=\"resultswindow\""));
    const auto f1 = [](QWidget& window) {
        window.show();
        QApplication::setActiveWindow(&window);
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
        QTest::keyClick(window.focusWidget() ? window.focusWidget() : &window, Qt::Key_F1);
        const std::vector<platform::THelpViewer*> shown = ShownHelp();
        ASSERT_EQ(shown.size(), 1u);
        EXPECT_EQ(shown[0]->Page().fragment(), "resultswindow");
        platform::WinHelp(nullptr, "kemtutor.hlp", HELP_QUIT);
    };
    TResultsWindow window(nullptr, folder.Folder);
    f1(window);
    platform::TTestHooks hooks;
    hooks.ExpectDialog([&f1](QDialog& d) {
        f1(d);
        d.accept();
    });
    window.OpenStudent(0);
    EXPECT_THAT(hooks.Problems(), IsEmpty());
}

// Each CSV is written as the core writes it for the dates chosen, to the file the teacher names.
TEST(ResultsWindow, SavesTheGradebookOrTheDetailAsCsv) {
    TClassFolder folder;
    TResultsWindow window(nullptr, folder.Folder);
    window.From->setDate(QDate(2027, 1, 3));
    for (const bool detail : {false, true}) {
        SCOPED_TRACE(detail ? "detail" : "gradebook");
        platform::TTestHooks hooks;
        hooks.ExpectDialog([](QDialog& d) {
            auto* save = qobject_cast<QFileDialog*>(&d);
            ASSERT_TRUE(save);
            EXPECT_EQ(save->acceptMode(), QFileDialog::AcceptSave);
            static_cast<QDialog*>(save)->accept();
        });
        (detail ? window.SaveDetail : window.SaveGradebook)->trigger();
        EXPECT_THAT(hooks.Problems(), IsEmpty());
        const std::string csv = ReadFileText(detail ? "detail.csv" : "gradebook.csv");
        if (detail) {
            EXPECT_THAT(csv, testing::StartsWith("Name,Date,Time,"));
            EXPECT_THAT(csv, testing::HasSubstr("\r\n\"Bo, \"\"B\"\"\",2027-01-03,09:00:00,"));
            EXPECT_THAT(csv, testing::HasSubstr(",\"'=AgCl\","));
            EXPECT_THAT(csv, testing::HasSubstr("\r\nAna,2027-01-05,"));
            EXPECT_THAT(csv, testing::Not(testing::HasSubstr("2027-01-02")));
        } else {
            EXPECT_THAT(csv, testing::StartsWith("Name,Quizzes,Questions,First check points,Final points,"));
            EXPECT_THAT(csv, testing::HasSubstr("\r\nAna,1,1,2,3,0,"));
            EXPECT_THAT(csv, testing::HasSubstr("\r\n\"Bo, \"\"B\"\"\",1,1,0,3,0,"));
        }
    }
}

TEST(ResultsWindow, AFolderThatCannotBeReadIsSaidAtItsFoot) {
    TWorkingFolder working;
    TResultsWindow window(nullptr, std::filesystem::current_path() / "missing");
    EXPECT_EQ(window.Table->rowCount(), 0);
    EXPECT_THAT(window.Foot->text().toStdString(),
                testing::StartsWith("The results folder cannot be read: "));
}

} // namespace
