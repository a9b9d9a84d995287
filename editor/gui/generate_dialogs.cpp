#include "editor/gui/generate_dialogs.h"

#include "assistant/generate.h"
#include "chem/spoken.h"
#include "editor/list_layout.h"
#include "library/gui/type_dialog.h"
#include "platform/formula_style.h"
#include "platform/message_box.h"
#include "platform/qt_dc.h"

#include <QCheckBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QSpinBox>
#include <QStringList>

#include <algorithm>
#include <string>

namespace {

// Each type's name, its first letter the box's Alt key, with the kind of reaction made for it
// where the name does not say.
std::string TypeLabel(std::int32_t type) {
    if (type == NoReactionKind)
        return "N&o Reaction (every ion stays in solution)";
    std::string label(TypeButtonLabel(type));
    if (type == rtRedox)
        label += " (single displacement)";
    else if (type == rtMiscellaneous)
        label += " (gas-forming)";
    return label;
}

constexpr int TypeTop = 20;
constexpr int TypeStep = 13;
// The top of the count's line, below the types' box.
const int FieldsTop = TypeTop + TypeStep * static_cast<int>(GeneratedKinds().size()) + 10;

TDialogTemplate MakeGenerateTemplate() {
    // The template's texts are views: the labels live as long as the template.
    static const std::vector<std::string> labels = [] {
        std::vector<std::string> made;
        for (std::int32_t type : GeneratedKinds())
            made.push_back(TypeLabel(type));
        return made;
    }();
    const int y = FieldsTop;
    TDialogTemplate dialog = {
        "Add Generated Reactions",
        60,
        40,
        200,
        y + 74,
        "MS Sans Serif",
        8,
        {{TControlKind::GroupBox, -1, "Make questions of these kinds:", 10, 6, 180, y - 12}}};
    for (std::size_t i = 0; i < labels.size(); ++i)
        dialog.Controls.push_back({TControlKind::CheckBox, TGenerateDialog::TypeBoxId(GeneratedKinds()[i]),
                                   labels[i], 24, TypeTop + TypeStep * static_cast<int>(i), 160, 10});
    dialog.Controls.insert(
        dialog.Controls.end(),
        {
            {TControlKind::Static, TGenerateDialog::CountLabelId, "Number of &questions:", 10, y + 2, 90, 10},
            {TControlKind::Static, TGenerateDialog::SeedLabelId, "&Seed:", 10, y + 20, 90, 10},
            {TControlKind::Edit, TGenerateDialog::SeedId, "", 104, y + 18, 86, 12, "Seed"},
            {TControlKind::Static, -1, "The same seed makes the same questions again.", 10, y + 36, 180, 10},
            {TControlKind::DefPushButton, IDOK, "OK", 30, y + 50, 50, 16},
            {TControlKind::PushButton, IDCANCEL, "Cancel", 120, y + 50, 50, 16},
        });
    return dialog;
}

// Made at the first dialog, after the type labels it takes.
const TDialogTemplate& GenerateTemplate() {
    static const TDialogTemplate dialog = MakeGenerateTemplate();
    return dialog;
}

} // namespace

TGenerateDialog::TGenerateDialog(QWidget* parent, TGenerateChoice* choice)
    : TDialog(parent, GenerateTemplate()), Choice(choice) {
    SetHelpSection("generate");
    QWidget* ok = Control(IDOK);
    const auto anyTicked = [this] {
        return std::any_of(GeneratedKinds().begin(), GeneratedKinds().end(), [this](std::int32_t type) {
            return Control<QCheckBox>(TypeBoxId(type))->isChecked();
        });
    };
    for (std::int32_t type : GeneratedKinds()) {
        auto* box = Control<QCheckBox>(TypeBoxId(type));
        box->setChecked(std::find(choice->Types.begin(), choice->Types.end(), type) != choice->Types.end());
        connect(box, &QCheckBox::toggled, ok, [ok, anyTicked] { ok->setEnabled(anyTicked()); });
    }
    ok->setEnabled(anyTicked());

    auto* count = new QSpinBox;
    count->setRange(1, static_cast<int>(MaxGeneratedCount));
    count->setValue(static_cast<int>(std::clamp<std::size_t>(choice->Count, 1, MaxGeneratedCount)));
    count->setAccessibleName("Number of questions");
    AddControl(CountId, count, Units().Rect(104, FieldsTop, 40, 12));
    Control<QLabel>(CountLabelId)->setBuddy(count);
    auto* seed = Control<QLineEdit>(SeedId);
    seed->setValidator(new QRegularExpressionValidator(QRegularExpression("[0-9]*"), seed));
    seed->setMaxLength(20);
    seed->setText(QString::number(choice->Seed));
    Control<QLabel>(SeedLabelId)->setBuddy(seed);
    setTabOrder(Control(TypeBoxId(GeneratedKinds().back())), count);
    setTabOrder(count, seed);
    Control(TypeBoxId(GeneratedKinds().front()))->setFocus();
    Bind(IDOK, [this] { CmOk(); });
}

void TGenerateDialog::CmOk() {
    auto* seedBox = Control<QLineEdit>(SeedId);
    const std::optional<std::uint64_t> seed = SeedFromText(seedBox->text().toStdString());
    if (!seed) {
        platform::MessageBox(this, SeedFaultText, "Information", MB_OK | MB_ICONINFORMATION);
        seedBox->setFocus();
        return;
    }
    Choice->Types.clear();
    for (std::int32_t type : GeneratedKinds())
        if (Control<QCheckBox>(TypeBoxId(type))->isChecked())
            Choice->Types.push_back(type);
    Choice->Count = static_cast<std::size_t>(Control<QSpinBox>(CountId)->value());
    Choice->Seed = *seed;
    // Each kind's questions are made when first asked for, which takes a second or so: the dialog
    // stays up under a wait cursor meanwhile, rather than a window that does not answer.
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    for (std::int32_t kind : Choice->Types)
        (void)GeneratedPool(kind);
    QGuiApplication::restoreOverrideCursor();
    EndDialog(IDOK);
}

namespace {

// The questions drawn as rows of the reaction list, in the formula style.
class TRows : public QWidget {
public:
    explicit TRows(const std::vector<TReaction>& reactions) : Reactions(reactions) {
        setFont(platform::FormulaFont());
        platform::TMeasureDC measure(font());
        H = measure.GetTextExtent("X").Height;
        // The list's room for its heading is not needed: half a line above the first row.
        Top = RowTop(0, H) - H / 2;
        int width = 0;
        for (std::size_t row = 0; row < Reactions.size(); ++row) {
            width = std::max(width, DrawListedRow(measure, Reactions[row], row, H));
            auto* box = Boxes.emplace_back(new QCheckBox(this));
            box->setGeometry(0, RowTop(row, H) - Top, H, H);
        }
        setFixedSize(width + H, RowTop(Reactions.size(), H) - Top - H / 2);
    }

    // The box of each row, at its left.
    std::vector<QCheckBox*> Boxes;

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setFont(font());
        painter.translate(0, -Top);
        platform::TQtDC dc(painter);
        for (std::size_t row = 0; row < Reactions.size(); ++row)
            DrawListedRow(dc, Reactions[row], row, H);
    }
    void mousePressEvent(QMouseEvent* event) override {
        if (const auto row = RowAt(event->position().toPoint().y() + Top, H, Reactions.size()))
            Boxes[*row]->toggle();
    }

private:
    const std::vector<TReaction>& Reactions;
    int H = 0;
    int Top = 0;
};

} // namespace

TGeneratedList::TGeneratedList(const std::vector<TReaction>& reactions) {
    auto* rows = new TRows(reactions);
    Boxes = rows->Boxes;
    QStringList said;
    for (std::size_t row = 0; row < reactions.size(); ++row) {
        QCheckBox* box = Boxes[row];
        box->setAccessibleName(QString("Keep question %1").arg(row + 1));
        const QString text = QString::fromStdString(Spoken(RowText(reactions[row], row)));
        box->setAccessibleDescription(text);
        said << text;
    }
    setWidget(rows);
    viewport()->setBackgroundRole(QPalette::Base);
    // Tab goes from box to box, each scrolled into view as it takes the focus.
    setFocusPolicy(Qt::NoFocus);
    setAccessibleName("Generated questions");
    setAccessibleDescription(said.join('\n'));
}

namespace {

const TDialogTemplate GeneratedTemplate = {
    "Generated Reactions",
    40,
    30,
    380,
    300,
    "MS Sans Serif",
    8,
    {
        {TControlKind::Static, TGeneratedDialog::TextId, "", 10, 6, 360, 18},
        {TControlKind::DefPushButton, IDOK, "OK", 10, 278, 50, 16},
        {TControlKind::PushButton, TGeneratedDialog::TickAllId, "&Tick All", 120, 278, 60, 16},
        {TControlKind::PushButton, TGeneratedDialog::UntickAllId, "U&ntick All", 190, 278, 60, 16},
        {TControlKind::PushButton, IDCANCEL, "Cancel", 320, 278, 50, 16},
    }};

} // namespace

TGeneratedDialog::TGeneratedDialog(QWidget* parent, const TGeneratedOffer& offer, std::vector<bool>* kept)
    : TDialog(parent, GeneratedTemplate), List(new TGeneratedList(offer.Reactions)), Kept(kept) {
    SetHelpSection("generate");
    auto* text = Control<QLabel>(TextId);
    text->setText(QString::fromStdString(OfferText(offer)));
    const QRect below = text->geometry();
    const int bottom = Control(IDOK)->y() - Units().Rect(0, 0, 0, 6).height();
    const int top = below.bottom() + 1 + Units().Rect(0, 0, 0, 4).height();
    AddControl(-1, List, QRect(below.x(), top, below.width(), bottom - top));
    for (std::size_t row = 0; row < List->Boxes.size(); ++row)
        List->Boxes[row]->setChecked(row < kept->size() && (*kept)[row]);
    for (const auto& [id, ticked] : {std::pair{TickAllId, true}, std::pair{UntickAllId, false}})
        Bind(id, [this, ticked = ticked] {
            for (QCheckBox* box : List->Boxes)
                box->setChecked(ticked);
        });
    QWidget* previous = nullptr;
    for (QWidget* next : List->Boxes) {
        if (previous)
            setTabOrder(previous, next);
        previous = next;
    }
    for (int id : {TickAllId, UntickAllId, IDOK, IDCANCEL}) {
        if (previous)
            setTabOrder(previous, Control(id));
        previous = Control(id);
    }
    if (!List->Boxes.empty())
        List->Boxes.front()->setFocus();
    Bind(IDOK, [this] { CmOk(); });
}

void TGeneratedDialog::CmOk() {
    Kept->assign(List->Boxes.size(), false);
    for (std::size_t row = 0; row < List->Boxes.size(); ++row)
        (*Kept)[row] = List->Boxes[row]->isChecked();
    EndDialog(IDOK);
}
