#include "library/gui/load_reactions.h"

#include "library/reaction_file.h"
#include "platform/message_box.h"

namespace {

// Set when a load found kemtutor.rxn damaged, until a save has kept the file as found.
bool DamagedFileToKeep = false;

} // namespace

void LoadReactions(TReactionList& list, QWidget* owner) {
    const TReadOutcome outcome = ReadReactionFile(ReactionFileName, list);
    DamagedFileToKeep = outcome.Status == TReadStatus::Damaged;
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
    std::string kept;
    const TWriteOutcome outcome = WriteKeepingDamaged(ReactionFileName, list, DamagedFileToKeep, kept);
    if (!outcome.Sound)
        platform::MessageBox(owner,
                             QString("File kemtutor.rxn cannot be found!\n\n%1\nThe file was not changed.")
                                 .arg(QString::fromStdString(outcome.Reason)),
                             "Warning", MB_OK | MB_ICONEXCLAMATION);
    if (!kept.empty())
        platform::MessageBox(
            owner, QString("The damaged reaction file was kept as %1.").arg(QString::fromStdString(kept)),
            "Information", MB_OK | MB_ICONINFORMATION);
}
