#pragma once
// The teacher's window over a results folder: one row per student, sortable by any column and
// filtered by a range of dates; a student's row opens that student's questions one per line.
// Refresh reads the folder again as new results arrive; the files that could not be read are
// listed at its foot. Both tables can be saved as CSV.

#include "results/gradebook.h"
#include "results/results_record.h"

#include <QDialog>

#include <filesystem>
#include <string>
#include <vector>

class QAction;
class QDateEdit;
class QLabel;
class QPushButton;
class QTableWidget;

class TResultsWindow : public QDialog {
    Q_OBJECT
public:
    // Reads folder at once.
    TResultsWindow(QWidget* parent, std::filesystem::path folder);

    // Reads the folder again.
    void Refresh();
    // The dates chosen, an open end where none is.
    TDateRange Range() const;
    // Opens the questions of the student of the table's row, as sorted now.
    void OpenStudent(int row);
    // Asks for a file and writes the gradebook, or the detail of every question, of the dates chosen.
    void SaveCsv(bool detail);

    const std::filesystem::path Folder;
    QTableWidget* Table;
    QDateEdit* From;
    QDateEdit* To;
    QPushButton* RefreshButton;
    QAction* SaveGradebook;
    QAction* SaveDetail;
    QLabel* Foot;

private:
    void ShowGradebook();

    std::vector<TQuizRecord> Quizzes; // in the order of their start
};

// One student's questions within the dates, a line each: date, question, first answer, points at
// the first check, final points, and whether the quiz was a practice.
class TStudentResults : public QDialog {
    Q_OBJECT
public:
    TStudentResults(QWidget* parent, const std::string& name, const std::vector<TQuizRecord>& quizzes,
                    const TDateRange& range);

    QTableWidget* Table;
};
