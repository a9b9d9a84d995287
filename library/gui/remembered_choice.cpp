#include "library/gui/remembered_choice.h"

#include "library/settings.h"
#include "library/user_folder.h"
#include "platform/message_box.h"

#include <filesystem>

namespace {

inline constexpr const char* StudentNameSetting = "student-name";

// The settings file of the user's data folder; empty where the account has none.
std::string UserSettingsPath() {
    const std::filesystem::path folder = UserFolder();
    return folder.empty() ? std::string() : (folder / SettingsFileName).string();
}

void Keep(QWidget* owner, const std::string& path, const TSettings& settings) {
    const TWriteOutcome outcome = settings.Write(path);
    if (!outcome.Sound)
        platform::MessageBox(owner,
                             QString("Unable to keep this choice for the next time in %1\n\n%2")
                                 .arg(QString::fromStdString(path), QString::fromStdString(outcome.Reason)),
                             "Warning", MB_OK | MB_ICONEXCLAMATION);
}

} // namespace

bool RememberedChoice(std::string_view name) { return TSettings::Read(SettingsFileName).Flag(name); }

void RememberChoice(QWidget* owner, std::string_view name, bool set) {
    TSettings settings = TSettings::Read(SettingsFileName);
    if (settings.Flag(name) == set)
        return;
    settings.SetFlag(name, set);
    Keep(owner, SettingsFileName, settings);
}

std::string RememberedStudentName() {
    const std::string path = UserSettingsPath();
    return path.empty() ? std::string() : TSettings::Read(path).Text(StudentNameSetting);
}

void RememberStudentName(QWidget* owner, const std::string& name) {
    const std::string path = UserSettingsPath();
    if (path.empty())
        return;
    TSettings settings = TSettings::Read(path);
    if (settings.Text(StudentNameSetting) == name)
        return;
    settings.SetText(StudentNameSetting, name);
    std::error_code ignored; // a folder that cannot be made fails the write, which says why
    std::filesystem::create_directories(std::filesystem::path(path).parent_path(), ignored);
    Keep(owner, path, settings);
}
