#pragma once
// A modal dialog built from a dialog template. Controls are found by their template id; clicks
// are bound to handlers by id, as a response table would. Buttons 1 and 2 carry the check-mark
// and the cancel glyph and, unless bound otherwise, end the dialog with IDOK and IDCANCEL; Esc
// and the close box always end it with IDCANCEL. The dialog blocks the windows it was opened
// over, not the help viewer; F1 opens the program's help at the dialog's section.

#include "platform/dialog_template.h"
#include "platform/dialog_units.h"
#include "platform/result_codes.h"

#include <QDialog>

#include <functional>
#include <map>

class QLabel;

namespace platform {

class TDialog : public QDialog {
    Q_OBJECT
public:
    TDialog(QWidget* parent, const TDialogTemplate& dialogTemplate);

    // Runs the dialog modally and returns the code it ended with.
    int Execute();
    void EndDialog(int code);

    // The control with this id, or null.
    QWidget* Control(int id) const;
    template <class T> T* Control(int id) const { return qobject_cast<T*>(Control(id)); }

    // Dialog units of this dialog's font, in pixels.
    const TDialogUnits& Units() const { return DialogUnits; }

    void reject() override;

protected:
    // The id of the help section about this dialog; without one F1 opens the help's first page.
    void SetHelpSection(QString section) { HelpSection = std::move(section); }
    void keyPressEvent(QKeyEvent* event) override;
    // A click on control id runs handler instead of what the control did before.
    void Bind(int id, std::function<void()> handler);
    // Adds a control made by the subclass at a place in pixels (Units().Rect for dialog units);
    // id -1 for one the dialog never looks up. It is handled like a template's control.
    void AddControl(int id, QWidget* control, const QRect& place);
    // A static text made as the template's are, at place in pixels.
    QLabel* AddStatic(const QString& text, const QRect& place);
    // A question at the top of the dialog: a static text that a screen reader hears in words, its
    // formulas and equations said as they read.
    QLabel* AddQuestion(const QString& question, const QRect& place);
    // The same in a static text of the caller's that shows its question in a style of its own.
    QLabel* AddQuestion(QLabel* question, const QRect& place);
    // Destroys every control now. Qt destroys a widget's children only after its subclass's members,
    // so a dialog whose views borrow one of its members calls this in its destructor: no event a
    // view gets as it goes can reach a member that is gone.
    void DestroyControls();

private:
    void Command(int id);

    TDialogUnits DialogUnits;
    std::map<int, QWidget*> Controls;
    std::map<int, std::function<void()>> Handlers;
    QString HelpSection;
};

} // namespace platform
