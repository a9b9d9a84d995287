#include "results/gui/results_window.h"

#include "library/file_access.h"
#include "platform/help.h"
#include "platform/message_box.h"
#include "platform/modal.h"
#include "results/results_csv.h"
#include "results/results_reader.h"

#include <QDateEdit>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QShortcut>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// A date field whose earliest date stands for no limit.
QDateEdit* DateField(QWidget* parent, const QString& name) {
    auto* field = new QDateEdit(parent);
    field->setDisplayFormat("yyyy-MM-dd");
    field->setCalendarPopup(true);
    field->setMinimumDate(QDate(2000, 1, 1));
    field->setSpecialValueText("any");
    field->setDate(field->minimumDate());
    field->setAccessibleName(name);
    return field;
}

std::string DateText(const QDateEdit& field) {
    return field.date() == field.minimumDate() ? std::string()
                                               : field.date().toString(Qt::ISODate).toStdString();
}

QTableWidget* MakeTable(QWidget* parent, const std::vector<std::string>& columns) {
    auto* table = new QTableWidget(0, static_cast<int>(columns.size()), parent);
    QStringList headers;
    for (const std::string& column : columns)
        headers << QString::fromStdString(column);
    table->setHorizontalHeaderLabels(headers);
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->verticalHeader()->hide();
    return table;
}

QTableWidgetItem* TextItem(const std::string& text) {
    return new QTableWidgetItem(QString::fromStdString(text));
}

// A number sorts as a number.
QTableWidgetItem* NumberItem(int number) {
    auto* item = new QTableWidgetItem;
    item->setData(Qt::DisplayRole, number);
    return item;
}

// F1 in window opens the help at the part about the results window.
void HelpOnF1(QWidget* window) {
    QObject::connect(new QShortcut(Qt::Key_F1, window), &QShortcut::activated, window,
                     [window] { platform::ShowHelp(window, "resultswindow"); });
}

} // namespace

TResultsWindow::TResultsWindow(QWidget* parent, std::filesystem::path folder)
    : QDialog(parent, Qt::Window), Folder(std::move(folder)) {
    setWindowTitle("Results");
    HelpOnF1(this);
    From = DateField(this, "From");
    To = DateField(this, "To");
    auto* fromLabel = new QLabel("&From:", this);
    fromLabel->setBuddy(From);
    auto* toLabel = new QLabel("&To:", this);
    toLabel->setBuddy(To);
    RefreshButton = new QPushButton("&Refresh", this);
    auto* save = new QPushButton("Save as &CSV...", this);
    auto* saveMenu = new QMenu(save);
    SaveGradebook = saveMenu->addAction("&Gradebook, one row per student...");
    SaveDetail = saveMenu->addAction("&Detail, one row per question...");
    save->setMenu(saveMenu);
    auto* bar = new QHBoxLayout;
    for (QWidget* w : std::initializer_list<QWidget*>{fromLabel, From, toLabel, To, RefreshButton})
        bar->addWidget(w);
    bar->addStretch();
    bar->addWidget(save);

    Table = MakeTable(this, GradebookColumns());
    Table->setAccessibleName("Students");
    // By name at first, A to Z (a table's own first order is Z to A).
    Table->sortByColumn(0, Qt::AscendingOrder);
    Table->setSortingEnabled(true);
    Foot = new QLabel(this);
    Foot->setWordWrap(true);
    Foot->setTextFormat(Qt::PlainText);
    Foot->setTextInteractionFlags(Qt::TextSelectableByMouse);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(bar);
    layout->addWidget(Table);
    layout->addWidget(new QLabel("Open a student's row for the student's questions.", this));
    layout->addWidget(Foot);
    resize(900, 500);

    connect(RefreshButton, &QPushButton::clicked, this, &TResultsWindow::Refresh);
    connect(From, &QDateEdit::dateChanged, this, &TResultsWindow::ShowGradebook);
    connect(To, &QDateEdit::dateChanged, this, &TResultsWindow::ShowGradebook);
    connect(Table, &QTableWidget::cellActivated, this, [this](int row, int) { OpenStudent(row); });
    connect(SaveGradebook, &QAction::triggered, this, [this] { SaveCsv(false); });
    connect(SaveDetail, &QAction::triggered, this, [this] { SaveCsv(true); });
    Refresh();
}

void TResultsWindow::Refresh() {
    Quizzes.clear();
    std::vector<std::string> files;
    std::vector<TSkippedFile> skipped;
    std::string reason;
    QStringList foot;
    if (ListResultsFolder(Folder, files, skipped, reason))
        ReadResultsFiles(
            files, [this](const std::string&, const TQuizRecord& quiz) { Quizzes.push_back(quiz); }, skipped);
    else
        foot << QString::fromStdString("The results folder cannot be read: " + reason + ".");
    // A file's name holds the time it was made, not always the quiz's start (a copy, a clock).
    std::stable_sort(Quizzes.begin(), Quizzes.end(),
                     [](const TQuizRecord& a, const TQuizRecord& b) { return a.Start < b.Start; });
    for (const TSkippedFile& file : skipped)
        foot << QString::fromStdString("Skipped " + file.File + ": " + file.Reason + ".");
    Foot->setText(foot.join('\n'));
    Foot->setVisible(!foot.isEmpty());
    ShowGradebook();
}

TDateRange TResultsWindow::Range() const { return {DateText(*From), DateText(*To)}; }

void TResultsWindow::ShowGradebook() {
    TGradebook gradebook(Range());
    for (const TQuizRecord& quiz : Quizzes)
        gradebook.Add(quiz);
    const std::vector<TStudentRow> rows = gradebook.Rows();
    // Rows are filled unsorted, then sorted again by the column the teacher chose.
    Table->setSortingEnabled(false);
    Table->setRowCount(static_cast<int>(rows.size()));
    for (int r = 0; r < Table->rowCount(); ++r) {
        const TStudentRow& row = rows[static_cast<std::size_t>(r)];
        Table->setItem(r, 0, TextItem(row.Name));
        int column = 1;
        for (const int number : GradebookNumbers(row))
            Table->setItem(r, column++, NumberItem(number));
    }
    Table->setSortingEnabled(true);
    Table->resizeColumnsToContents();
}

void TResultsWindow::OpenStudent(int row) {
    const QTableWidgetItem* name = Table->item(row, 0);
    if (!name)
        return;
    TStudentResults student(this, name->text().toStdString(), Quizzes, Range());
    platform::RunModal(student);
}

void TResultsWindow::SaveCsv(bool detail) {
    QFileDialog dialog(this, "Save as CSV", QDir::currentPath(), "CSV files (*.csv)");
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setDefaultSuffix("csv");
    dialog.selectFile(detail ? "detail.csv" : "gradebook.csv");
    if (platform::RunModal(dialog) != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return;
    const TDateRange range = Range();
    std::string csv;
    if (detail) {
        AppendDetailCsvHeader(csv);
        for (const TQuizRecord& quiz : Quizzes)
            AppendDetailCsv(csv, quiz, range);
    } else {
        TGradebook gradebook(range);
        for (const TQuizRecord& quiz : Quizzes)
            gradebook.Add(quiz);
        csv = GradebookCsv(gradebook.Rows());
    }
    const TWriteOutcome outcome =
        WriteFileAtomically(QFile::encodeName(dialog.selectedFiles().front()).toStdString(), csv);
    if (!outcome.Sound)
        platform::MessageBox(this,
                             QString::fromStdString("The CSV file was not saved: " + outcome.Reason + "."),
                             "Warning", MB_OK | MB_ICONEXCLAMATION);
}

TStudentResults::TStudentResults(QWidget* parent, const std::string& name,
                                 const std::vector<TQuizRecord>& quizzes, const TDateRange& range)
    : QDialog(parent) {
    setWindowTitle(QString::fromStdString("Results of " + name));
    HelpOnF1(this);
    Table = MakeTable(this,
                      {"Date", "Question", "First answer", "First check points", "Final points", "Practice"});
    Table->setAccessibleName("Questions");
    for (const TQuizRecord& quiz : quizzes) {
        if (quiz.Name != name || !range.Contains(quiz.Start))
            continue;
        for (const TQuestionRecord& q : quiz.Questions) {
            const int r = Table->rowCount();
            Table->insertRow(r);
            Table->setItem(r, 0, TextItem(quiz.Start.substr(0, 10)));
            Table->setItem(r, 1, TextItem(q.Question));
            Table->setItem(r, 2, TextItem(q.FirstAnswer));
            Table->setItem(r, 3, NumberItem(q.FirstPoints));
            Table->setItem(r, 4, NumberItem(q.FinalPoints));
            Table->setItem(r, 5, TextItem(std::string(PracticeName(quiz.Practice))));
        }
    }
    Table->resizeColumnsToContents();
    auto* close = new QPushButton("Close", this);
    connect(close, &QPushButton::clicked, this, &QDialog::accept);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Table);
    layout->addWidget(close, 0, Qt::AlignRight);
    resize(800, 400);
}
