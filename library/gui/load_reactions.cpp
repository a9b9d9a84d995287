#include "library/gui/load_reactions.h"

#include "platform/message_box.h"

bool LoadReactions(TLibraryFile& file, TReactionList& list, QWidget* owner) {
    const TReadOutcome outcome = file.Load(list);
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
    return outcome.Status != TReadStatus::CannotOpen;
}

TReactionList LoadedReactions(TLibraryFile& file, QWidget* owner) {
    TReactionList list;
    LoadReactions(file, list, owner);
    return list;
}

void SaveReactions(TLibraryFile& file, const TReactionList& list, QWidget* owner) {
    std::string kept;
    const TWriteOutcome outcome = file.Save(list, kept);
    if (!outcome.Sound)
        platform::MessageBox(
            owner, QString("%1\n\nThe file was not changed.").arg(QString::fromStdString(outcome.Reason)),
            "Warning", MB_OK | MB_ICONEXCLAMATION);
    if (!kept.empty())
        platform::MessageBox(
            owner, QString("The damaged reaction file was kept as %1.").arg(QString::fromStdString(kept)),
            "Information", MB_OK | MB_ICONINFORMATION);
}
