#include "library/gui/remembered_choice.h"

#include "library/settings.h"
#include "platform/message_box.h"

bool RememberedChoice(std::string_view name) { return TSettings::Read(SettingsFileName).Flag(name); }

void RememberChoice(QWidget* owner, std::string_view name, bool set) {
    TSettings settings = TSettings::Read(SettingsFileName);
    if (settings.Flag(name) == set)
        return;
    settings.SetFlag(name, set);
    const TWriteOutcome outcome = settings.Write(SettingsFileName);
    if (!outcome.Sound)
        platform::MessageBox(owner,
                             QString("Unable to keep this choice for the next time in %1\n\n%2")
                                 .arg(SettingsFileName, QString::fromStdString(outcome.Reason)),
                             "Warning", MB_OK | MB_ICONEXCLAMATION);
}
