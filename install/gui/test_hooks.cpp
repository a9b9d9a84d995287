#include "install/gui/test_hooks.h"

#include "install/gui/modal.h"

#include <QAbstractButton>

#include <stdexcept>

namespace install {

TInstallHooks* TInstallHooks::Active = nullptr;

TInstallHooks::TInstallHooks() {
    if (Active)
        throw std::logic_error("installer test hooks are already installed");
    Active = this;
}

TInstallHooks::~TInstallHooks() { Active = nullptr; }

void TInstallHooks::ExpectDialog(THandler handler) { Handlers.push_back(std::move(handler)); }

std::vector<std::string> TInstallHooks::Problems() const {
    std::vector<std::string> problems = Failures;
    if (!Handlers.empty())
        problems.push_back(std::to_string(Handlers.size()) + " expected dialog(s) never opened");
    return problems;
}

int TInstallHooks::RunDialog(QDialog& dialog) {
    const std::string title = "\"" + dialog.windowTitle().toStdString() + "\"";
    if (Handlers.empty()) {
        Failures.push_back("unexpected dialog " + title);
        return IDCANCEL;
    }
    const THandler handler = std::move(Handlers.front());
    Handlers.pop_front();
    bool ended = false;
    const auto connection = QObject::connect(&dialog, &QDialog::finished, [&ended] { ended = true; });
    dialog.show();
    handler(dialog);
    QObject::disconnect(connection);
    dialog.hide();
    if (!ended) {
        Failures.push_back("dialog " + title + " was left open by its handler");
        return IDCANCEL;
    }
    return dialog.result();
}

void TInstallHooks::ShowMessage(const QString& text, const QString& caption, QMessageBox::Icon icon) {
    MessageLog.push_back({text.toStdString(), caption.toStdString(), icon});
}

void Click(QDialog& dialog, int id) {
    if (auto* button = Control<QAbstractButton>(dialog, id))
        button->click();
    else if (TInstallHooks::Active)
        TInstallHooks::Active->Failures.push_back("dialog \"" + dialog.windowTitle().toStdString() +
                                                  "\" has no button " + std::to_string(id));
}

} // namespace install
