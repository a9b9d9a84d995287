#include "library/gui/load_reactions.h"

#include "library/reaction_file.h"
#include "platform/message_box.h"

void LoadReactions(TReactionList& list, QWidget* owner) {
    const TReadOutcome outcome = ReadReactionFile(ReactionFileName, list);
    switch (outcome.Status) {
    case TReadStatus::Sound:
        break;
    case TReadStatus::CannotOpen:
        platform::MessageBox(owner, "Cannot open kemtutor.rxn", "Information", MB_OK | MB_ICONEXCLAMATION);
        break;
    case TReadStatus::Damaged:
        platform::MessageBox(owner,
                             QString("The reaction file kemtutor.rxn is damaged: only its first %1 "
                                     "reactions could be read.")
                                 .arg(outcome.RecordsRead),
                             "Warning", MB_OK | MB_ICONEXCLAMATION);
        break;
    }
}

TReactionList LoadedReactions(QWidget* owner) {
    TReactionList list;
    LoadReactions(list, owner);
    return list;
}

void SaveReactions(const TReactionList& list, QWidget* owner) {
    const TWriteOutcome outcome = WriteReactionFile(ReactionFileName, list);
    if (!outcome.Sound)
        platform::MessageBox(owner,
                             QString("File kemtutor.rxn cannot be found!\n\n%1\nThe file was not changed.")
                                 .arg(QString::fromStdString(outcome.Reason)),
                             "Warning", MB_OK | MB_ICONEXCLAMATION);
}
