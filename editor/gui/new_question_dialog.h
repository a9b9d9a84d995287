#pragma once
// The question editor: the question typed into an edit, its net ionic equation built
// on the element keyboard (or suggested from the question), and OK's checks filling the caller's
// reaction form.

#include "answer/gui/equation_key_dialog.h"
#include "editor/reaction_form.h"

#include <string>
#include <vector>

class QLabel;
class QLineEdit;

class TNewQuestionDialog : public TEquationKeyDialog {
    Q_OBJECT
public:
    // form is the caller's zeroed form, written when OK accepts the entry; initialQuestion (as a
    // record holds it) is shown in the question edit. The answer starts as initialKeys enter it,
    // so that Undo takes it back key by key.
    TNewQuestionDialog(QWidget* parent, TReactionForm* form, const std::string& initialQuestion,
                       const std::vector<std::string>& initialKeys = {});

    QLineEdit* QuestionEdit;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    // Refuses an edit that would make the question longer than the record holds: a typed
    // character with a beep, a pasted text with a message. Shows the room left.
    void KeepToRoom(const QString& edited);
    void CmOk();
    // Fills the answer with the assistant's suggestion for the question, or says there is none.
    void CmSuggest();
    // Replaces the answer with what keys enter.
    void EnterAnswer(const std::vector<std::string>& keys);

    TReactionForm* Form;
    QLabel* Room;
    // The question as it was before the last edit.
    QString Kept;
};
