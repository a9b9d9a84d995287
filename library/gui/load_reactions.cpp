#include "library/gui/load_reactions.h"

#include "platform/message_box.h"

bool LoadReactions(TLibraryFile& file, TReactionList& list, QWidget* owner) {
    const TReadOutcome outcome = file.Load(list);
    switch (outcome.Status) {
    case TReadStatus::Sound:
        break;
    case TReadStatus::CannotOpen:
        platform::MessageBox(
            owner, QString("Cannot open kemtutor.rxn: %1").arg(QString::fromStdString(outcome.Reason)),
            "Information", MB_OK | MB_ICONEXCLAMATION);
        break;
    case TReadStatus::Damaged:
        platform::MessageBox(owner,
                             QString("The reaction file kemtutor.rxn is damaged: only its first %1 "
                                     "reactions could be read (%2).")
                                 .arg(outcome.RecordsRead)
                                 .arg(QString::fromStdString(outcome.Reason)),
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

TSaveStatus SaveReactions(TLibraryFile& file, const TReactionList& list, TSaveMode mode, QWidget* owner) {
    const TSaveOutcome outcome = file.Save(list, mode);
    if (outcome.Status == TSaveStatus::Failed)
        platform::MessageBox(
            owner, QString("%1\n\nThe file was not changed.").arg(QString::fromStdString(outcome.Reason)),
            "Warning", MB_OK | MB_ICONEXCLAMATION);
    if (!outcome.Kept.empty())
        platform::MessageBox(
            owner,
            QString("The damaged reaction file was kept as %1.").arg(QString::fromStdString(outcome.Kept)),
            "Information", MB_OK | MB_ICONINFORMATION);
    return outcome.Status;
}
