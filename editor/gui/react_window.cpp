#include "editor/gui/react_window.h"

#include "chem/spoken.h"
#include "editor/gui/change_dialog.h"
#include "editor/gui/generate_dialogs.h"
#include "editor/gui/new_question_dialog.h"
#include "editor/gui/tick_set_dialog.h"
#include "editor/list_layout.h"
#include "library/gui/load_reactions.h"
#include "library/gui/type_dialog.h"
#include "library/text_encoding.h"
#include "library/text_format.h"
#include "platform/formula_style.h"
#include "platform/message_box.h"
#include "platform/message_boxes.h"
#include "platform/qt_dc.h"
#include "printing/gui/print_quiz.h"
#include "resources/commands.h"

#include <QAccessibleWidget>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QStringList>

#include <random>

namespace {

// The scroller moves sideways in steps of 8 pixels over 80 steps, and down one line a step.
constexpr int XUnit = 8;
constexpr int XRange = 80;

// The editing commands' dialogs and boxes, each run modally over the list window.
class TEditorDialogBoxes : public TEditorDialogs {
public:
    explicit TEditorDialogBoxes(TReactWindow& window) : Window(window), Messages(&window) {}

    void ShowExclamation(std::string_view text, std::string_view caption) override {
        Messages.ShowExclamation(text, caption);
    }
    bool AskNumber(std::string& numberText) override {
        TChangeDialog dialog(&Window, &numberText);
        return dialog.Execute() == IDOK;
    }
    TChangeScope AskChangeAll() override {
        return ChangeScope(
            platform::MessageBox(&Window, ChangeAllText, ChangeAllCaption, MB_YESNOCANCEL | MB_ICONQUESTION));
    }
    bool ConfirmDelete(const TReaction& record) override {
        return platform::MessageBox(&Window,
                                    QString(DeleteText) + "\n" +
                                        QString::fromStdString(TextAsUtf8(record.QuestionText())),
                                    DeleteCaption, MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2) == IDYES;
    }
    bool ConfirmRepeatedQuestion(const std::string& text) override {
        return platform::MessageBox(&Window, QString::fromStdString(TextAsUtf8(text)),
                                    RepeatedQuestionCaption,
                                    MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2) == IDYES;
    }
    bool EditQuestion(TReactionForm& form, const std::string& initialQuestion,
                      const std::vector<std::string>& initialKeys) override {
        TNewQuestionDialog dialog(&Window, &form, initialQuestion, initialKeys);
        return dialog.Execute() == IDOK;
    }
    bool ChooseType(TTypeSelection& types, const std::string& text) override {
        TTypeDialog dialog(&Window, &types, text);
        return dialog.Execute() == IDOK;
    }
    bool AskGenerateChoice(TGenerateChoice& choice) override {
        TGenerateDialog dialog(&Window, &choice);
        return dialog.Execute() == IDOK;
    }
    bool ChooseGenerated(const TGeneratedOffer& offer, std::vector<bool>& kept) override {
        TGeneratedDialog dialog(&Window, offer, &kept);
        return dialog.Execute() == IDOK;
    }
    TChangedOnDisk AskReloadOrOverwrite() override {
        return ChangedOnDisk(platform::MessageBox(&Window, ChangedOnDiskText, ChangedOnDiskCaption,
                                                  MB_RELOADOVERWRITECANCEL | MB_ICONEXCLAMATION));
    }
    bool Reload(TReactionList& list) override { return LoadReactions(Window.File, list, &Window); }
    TSaveStatus Save(const TReactionList& reactions, TSaveMode mode) override {
        return SaveReactions(Window.File, reactions, mode, &Window);
    }
    void Repaint() override { Window.Invalidate(); }

private:
    TReactWindow& Window;
    TMessageBoxes Messages;
};

// Qt reads a scroll area as its viewport and scroll bars alone; the list is read with every child,
// so that the find bar over the rows is reached too.
QAccessibleInterface* ListAccessible(const QString&, QObject* object) {
    if (auto* list = dynamic_cast<TReactWindow*>(object))
        return new QAccessibleWidget(list, QAccessible::Client);
    return nullptr;
}

} // namespace

TChangeScope ChangeScope(int code) {
    if (code == IDCANCEL)
        return TChangeScope::Cancel;
    return code == IDYES ? TChangeScope::Everything : TChangeScope::TypeOnly;
}

TChangedOnDisk ChangedOnDisk(int code) {
    if (code == IDOVERWRITE)
        return TChangedOnDisk::Overwrite;
    return code == IDRELOAD ? TChangedOnDisk::Reload : TChangedOnDisk::Cancel;
}

TMyCheck::TMyCheck(TReactWindow* list) : QCheckBox(list->viewport()), List(list) {
    connect(this, &QCheckBox::clicked, this, [this](bool ticked) { List->SetTicked(Row, ticked); });
}

void TMyCheck::keyPressEvent(QKeyEvent* event) { EvKeyDown(event); }

void TMyCheck::EvKeyDown(QKeyEvent* event) {
    if (event->key() == Qt::Key_Space)
        QCheckBox::keyPressEvent(event);
    else if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && Row != NoRow)
        List->ChangeRow(Row);
    else
        List->setFocus();
}

TReactWindow::TReactWindow(QWidget* parent, TLibraryFile& file)
    : QAbstractScrollArea(parent), File(file), Editor(LoadedReactions(file, this)),
      TickPath(TickFilePath(file.Path)) {
    [[maybe_unused]] static const bool readWithFindBar = (QAccessible::installFactory(ListAccessible), true);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setFocusPolicy(Qt::StrongFocus);
    viewport()->setBackgroundRole(QPalette::Base);
    setFont(platform::FormulaFont());
    setAccessibleName(ListHeading);
    FindBar = new TFindBar(
        this, [this](const QString& text, TFindStep step) { return Find(text, step); },
        [this] {
            PlaceFindBar();
            setFocus();
        });
    LoadTicks();
    Invalidate();
}

bool TReactWindow::Command(int id) {
    switch (id) {
    case CM_ADD:
        CmAdd();
        return true;
    case CM_ADDGENERATED:
        CmAddGenerated();
        return true;
    case CM_CHANGE:
        CmChange();
        return true;
    case CM_DELETE:
        CmDelete();
        return true;
    case CM_DISPLAY:
        CmDisplay();
        return true;
    case CM_PRINTQUIZ:
        CmPrintQuiz();
        return true;
    case CM_PRINTANSWERKEY:
        CmPrintAnswerKey();
        return true;
    case CM_PRINTVERSIONS:
        CmPrintVersions();
        return true;
    case CM_SAVEPDF:
        CmSavePdf();
        return true;
    case CM_FIND:
        CmFind();
        return true;
    case CM_TICKALL:
    case CM_UNTICKALL:
        CmTickAll(id == CM_TICKALL);
        return true;
    case CM_TICKSET:
        CmTickSet();
        return true;
    case CM_SAVETICKEDSET:
        CmSaveTickedSet();
        return true;
    default:
        return false;
    }
}

bool TReactWindow::CommandEnabled(int id) const {
    switch (id) {
    case CM_ADD:
    case CM_ADDGENERATED:
        return CeAdd();
    case CM_CHANGE:
        return CeChange();
    case CM_DELETE:
        return CeDelete();
    default:
        return true;
    }
}

void TReactWindow::CmPrintQuiz() { PrintQuiz(this, Printer, TickedReactions()); }

void TReactWindow::CmPrintAnswerKey() { PrintAnswerKey(this, Printer, TickedReactions()); }

void TReactWindow::CmPrintVersions() { PrintVersions(this, Printer, TickedReactions()); }

void TReactWindow::CmSavePdf() { SaveQuizAsPdf(this, Printer, TickedReactions()); }

void TReactWindow::CmFind() {
    FindBar->Open();
    PlaceFindBar();
}

void TReactWindow::CmTickAll(bool ticked) {
    Editor.TickAll(ticked);
    SaveTicks();
    Invalidate();
}

void TReactWindow::SetTicked(std::size_t row, bool ticked) {
    Editor.SetTicked(row, ticked);
    SaveTicks();
}

namespace {

// A box's list of lines, the first of them followed by how many more there are.
QString LinesAndMore(QStringList lines, std::size_t more) {
    if (more > 0)
        lines << QString("and %1 more").arg(more);
    return lines.join('\n');
}

// The questions of keys, one a line, at most a screenful: the rest are counted.
QString QuestionsOf(const std::vector<std::string>& keys) {
    constexpr std::size_t Shown = 10;
    QStringList lines;
    for (std::size_t i = 0; i < keys.size() && i < Shown; ++i) {
        std::unique_ptr<TReaction> reaction;
        ParseLibraryLine(keys[i], reaction);
        lines << (reaction ? QString::fromStdString(TextAsUtf8(reaction->QuestionText())) : QString());
    }
    return LinesAndMore(lines, keys.size() - std::min(keys.size(), Shown));
}

} // namespace

void TReactWindow::CmTickSet() {
    const std::vector<TTickSet>& kept = KeptSets();
    if (kept.empty()) {
        platform::MessageBox(this, NoSetText, "Information", MB_OK | MB_ICONINFORMATION);
        return;
    }
    std::vector<TTickSetDialog::TNamedSet> sets;
    for (const TTickSet& set : kept)
        sets.push_back({set.Name, set.Keys.size()});
    std::string name;
    TTickSetDialog dialog(this, sets, &name);
    if (dialog.Execute() != IDOK || !Ticks.Set(name))
        return;
    const std::vector<std::string> unticked = Editor.TickOnly(Ticks.Set(name)->Keys);
    SaveTicks();
    Invalidate();
    if (!unticked.empty())
        platform::MessageBox(
            this,
            (unticked.size() == 1 ? QString("1 question of the set is")
                                  : QString("%1 questions of the set are").arg(unticked.size())) +
                " not in the list: deleted, changed since the set was saved, or of a type not "
                "shown.\n" +
                QuestionsOf(unticked),
            "Information", MB_OK | MB_ICONINFORMATION);
}

void TReactWindow::CmSaveTickedSet() {
    const std::vector<std::string> keys = Editor.TickedKeys();
    if (keys.empty()) {
        platform::MessageBox(this, NothingToSaveText, "Information", MB_OK | MB_ICONINFORMATION);
        return;
    }
    std::string name;
    TTickSetDialog dialog(this, keys.size(), &name);
    if (dialog.Execute() != IDOK)
        return;
    KeptSets();
    if (Ticks.Set(name) &&
        platform::MessageBox(
            this, QString("A set named %1 is saved already. Replace it?").arg(QString::fromStdString(name)),
            "Confirmation", MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2) != IDYES)
        return;
    TickWriteFault.clear(); // a set not kept is told, whatever was told before
    SaveTicks([&keys, &name](TTicks& ticks) {
        ticks.Ticked = keys;
        ticks.SaveSet(name, keys);
    });
}

const std::vector<TTickSet>& TReactWindow::KeptSets() {
    // Another copy of the program may have saved a set since; one that cannot be read now leaves the
    // sets as last read.
    if (TTicksRead now = ReadTickFile(TickPath); now.Unreadable.empty())
        Ticks.Sets = std::move(now.Ticks.Sets);
    return Ticks.Sets;
}

void TReactWindow::LoadTicks() {
    const TTicksRead read = ReadTickFile(TickPath);
    Ticks = read.Ticks;
    Editor.TickOnly(Ticks.Ticked);
    if (!read.Unreadable.empty())
        platform::MessageBox(this,
                             QString("The ticks kept beside the library could not be read (%1); no tick is "
                                     "kept while it cannot be read.")
                                 .arg(QString::fromStdString(read.Unreadable)),
                             "Warning", MB_OK | MB_ICONEXCLAMATION);
    if (!read.Faults.empty()) {
        QStringList faults;
        for (const std::string& fault : read.Faults)
            faults << QString::fromStdString(fault);
        platform::MessageBox(this,
                             "These lines of the ticks kept beside the library could not be read and were "
                             "left out; the rest were read:\n" +
                                 LinesAndMore(faults, read.MoreFaults),
                             "Warning", MB_OK | MB_ICONEXCLAMATION);
    }
}

void TReactWindow::SaveTicks() {
    std::vector<std::string> keys = Editor.TickedKeys();
    if (keys != Ticks.Ticked)
        SaveTicks([&keys](TTicks& ticks) { ticks.Ticked = std::move(keys); });
}

void TReactWindow::SaveTicks(const std::function<void(TTicks&)>& change) {
    std::string kept;
    const TWriteOutcome outcome = UpdateTickFile(TickPath, change, Ticks, kept);
    if (!kept.empty())
        platform::MessageBox(
            this, QString("The damaged ticks file was kept as %1.").arg(QString::fromStdString(kept)),
            "Information", MB_OK | MB_ICONINFORMATION);
    if (outcome.Sound) {
        TickWriteFault.clear();
    } else if (outcome.Reason != TickWriteFault) {
        TickWriteFault = outcome.Reason;
        platform::MessageBox(
            this, QString("The ticks could not be kept: %1.").arg(QString::fromStdString(outcome.Reason)),
            "Warning", MB_OK | MB_ICONEXCLAMATION);
    }
}

void TReactWindow::ChangeRow(std::size_t row) {
    if (!CeChange())
        return;
    TEditorDialogBoxes dialogs(*this);
    Editor.ChangeRow(dialogs, row);
    SaveTicks();
}

std::optional<std::size_t> TReactWindow::RowAtPoint(QPoint point) const {
    return RowAt(point.y() + ScrollOffset().y(), LineHeight(), Editor.ListedReactions.size());
}

void TReactWindow::MarkRow(std::size_t row) {
    CurrentRow = row;
    LayOutBoxes();
    viewport()->update();
}

void TReactWindow::SetCurrentRow(std::size_t row) {
    QScrollBar* y = verticalScrollBar();
    y->setValue(ScrollToShow(row, y->value(), viewport()->height() / LineHeight(), LineHeight()));
    MarkRow(row);
}

TFindBar::TStatus TReactWindow::Find(const QString& text, TFindStep step) {
    const std::optional<TFound> found = FindRow(Editor.ListedReactions, text.toStdString(), CurrentRow, step);
    if (!found)
        return {text.isEmpty() ? QString() : QString("Not found"), {}};
    SetCurrentRow(found->Row);
    return {QString("%1 of %2").arg(found->Place).arg(found->Count),
            QString::fromStdString(Spoken(RowText(*Editor.ListedReactions[found->Row], found->Row)))};
}

void TReactWindow::PlaceFindBar() {
    const int height = FindBar->isVisible() ? FindBar->sizeHint().height() : 0;
    setViewportMargins(0, height, 0, 0);
    const QRect area = viewport()->geometry();
    FindBar->setGeometry(area.left(), area.top() - height, area.width(), height);
    UpdateView();
}

// An edit changes the keys of the ticks of the records it changes or deletes.
void TReactWindow::CmAdd() {
    TEditorDialogBoxes dialogs(*this);
    Editor.CmAdd(dialogs);
    SaveTicks();
}

void TReactWindow::CmAddGenerated() {
    TEditorDialogBoxes dialogs(*this);
    // A seed of a few digits, easy to note down and type again.
    constexpr unsigned SeedRange = 1000000;
    Editor.CmAddGenerated(dialogs, std::random_device()() % SeedRange);
    SaveTicks();
}

void TReactWindow::CmChange() {
    TEditorDialogBoxes dialogs(*this);
    Editor.CmChange(dialogs);
    SaveTicks();
}

void TReactWindow::CmDelete() {
    TEditorDialogBoxes dialogs(*this);
    Editor.CmDelete(dialogs, CurrentRow);
    SaveTicks();
}

void TReactWindow::CmDisplay() {
    TTypeSelection types = Editor.ShowTypes;
    TTypeDialog dialog(this, &types);
    if (dialog.Execute() != IDOK)
        return;
    horizontalScrollBar()->setValue(0);
    verticalScrollBar()->setValue(0);
    Editor.ShowOnly(types);
    SaveTicks();
    Invalidate();
}

int TReactWindow::LineHeight() const { return QFontMetrics(viewport()->font(), viewport()).height(); }

QPoint TReactWindow::ScrollOffset() const {
    return {horizontalScrollBar()->value() * XUnit, verticalScrollBar()->value() * LineHeight()};
}

void TReactWindow::Invalidate() {
    UpdateView();
    viewport()->update();
}

void TReactWindow::UpdateView() {
    const int h = LineHeight();
    const QSize view = viewport()->size();
    horizontalScrollBar()->setRange(0, XRange);
    horizontalScrollBar()->setPageStep(std::max(1, view.width() / XUnit));
    verticalScrollBar()->setRange(0, VerticalRange(Editor.ListedReactions.size(), h, view.height()));
    verticalScrollBar()->setPageStep(std::max(1, view.height() / h));
    LayOutBoxes();
}

void TReactWindow::LayOutBoxes() {
    const int h = LineHeight();
    const QSize view = viewport()->size();
    const QPoint offset = ScrollOffset();
    const TRowSpan span = VisibleRows(offset.y(), view.height(), h, Editor.ListedReactions.size());
    const auto inView = [&](std::size_t row) { return row >= span.First && row < span.End; };
    std::vector<TMyCheck*> free;
    std::vector<bool> boxed(span.End - span.First, false);
    for (TMyCheck* box : Boxes) {
        if (inView(box->Row) && !boxed[box->Row - span.First])
            boxed[box->Row - span.First] = true;
        else
            free.push_back(box);
    }
    for (std::size_t row = span.First; row < span.End; ++row) {
        if (boxed[row - span.First])
            continue;
        TMyCheck* box = nullptr;
        if (free.empty()) {
            box = Boxes.emplace_back(new TMyCheck(this));
        } else {
            box = free.back();
            free.pop_back();
        }
        box->Row = row;
    }
    for (TMyCheck* box : free) {
        box->Row = TMyCheck::NoRow;
        box->hide();
    }

    QStringList shown;
    QWidget* previous = this;
    for (std::size_t row = span.First; row < span.End; ++row) {
        TMyCheck* box = RowBox(row);
        box->setChecked(Editor.IsTicked(row));
        box->setGeometry(-offset.x(), RowTop(row, h) - offset.y(), h, h);
        box->setAccessibleName(QString("Select reaction %1").arg(row + 1));
        box->show();
        setTabOrder(previous, box);
        previous = box;
        const QString text = QString::fromStdString(Spoken(RowText(*Editor.ListedReactions[row], row)));
        shown << (row == CurrentRow ? "Marked: " + text : text);
    }
    setAccessibleDescription(shown.join('\n'));
}

TMyCheck* TReactWindow::RowBox(std::size_t row) const {
    for (TMyCheck* box : Boxes)
        if (box->Row == row)
            return box;
    return nullptr;
}

void TReactWindow::Paint(QPainter& painter) {
    platform::TQtDC dc(painter);
    const int h = dc.GetTextExtent("X").Height;
    const QPoint offset = ScrollOffset();
    painter.translate(-offset);
    DrawHeading(dc);
    if (CurrentRow && *CurrentRow < Editor.ListedReactions.size()) {
        QColor mark = palette().color(QPalette::Highlight);
        mark.setAlpha(48);
        painter.fillRect(QRect(h + h / 2, RowTop(*CurrentRow, h), viewport()->width() + offset.x(), 2 * h),
                         mark);
    }
    const TRowSpan span = VisibleRows(offset.y(), viewport()->height(), h, Editor.ListedReactions.size());
    for (std::size_t row = span.First; row < span.End; ++row)
        DrawListedRow(dc, *Editor.ListedReactions[row], row, h);
    painter.resetTransform();
}

void TReactWindow::paintEvent(QPaintEvent*) {
    QPainter painter(viewport());
    painter.setFont(viewport()->font());
    Paint(painter);
}

void TReactWindow::keyPressEvent(QKeyEvent* event) { EvKeyDown(event); }

// Home and End move one page sideways, not to the ends of the list.
void TReactWindow::EvKeyDown(QKeyEvent* event) {
    QScrollBar* x = horizontalScrollBar();
    QScrollBar* y = verticalScrollBar();
    switch (event->key()) {
    case Qt::Key_PageUp:
        return y->setValue(y->value() - y->pageStep());
    case Qt::Key_PageDown:
        return y->setValue(y->value() + y->pageStep());
    case Qt::Key_End:
        return x->setValue(x->value() + x->pageStep());
    case Qt::Key_Home:
        return x->setValue(x->value() - x->pageStep());
    case Qt::Key_Left:
        return x->setValue(x->value() - x->singleStep());
    case Qt::Key_Right:
        return x->setValue(x->value() + x->singleStep());
    case Qt::Key_Up:
        return y->setValue(y->value() - y->singleStep());
    case Qt::Key_Down:
        return y->setValue(y->value() + y->singleStep());
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (CurrentRow)
            ChangeRow(*CurrentRow);
        return;
    case Qt::Key_Escape:
        if (FindBar->isVisible())
            return FindBar->Close();
        return QAbstractScrollArea::keyPressEvent(event);
    default:
        QAbstractScrollArea::keyPressEvent(event);
    }
}

void TReactWindow::mousePressEvent(QMouseEvent* event) {
    setFocus();
    if (const std::optional<std::size_t> row = RowAtPoint(event->position().toPoint()))
        MarkRow(*row);
}

void TReactWindow::mouseDoubleClickEvent(QMouseEvent* event) {
    if (const std::optional<std::size_t> row = RowAtPoint(event->position().toPoint())) {
        MarkRow(*row);
        ChangeRow(*row);
    }
}

void TReactWindow::resizeEvent(QResizeEvent* event) {
    QAbstractScrollArea::resizeEvent(event);
    PlaceFindBar();
}

void TReactWindow::scrollContentsBy(int, int) {
    LayOutBoxes();
    viewport()->update();
}
