#pragma once
// What the printing tests share: a working folder with a printer, an owner for the dialogs and
// the scripted hooks, and the teacher's first answers of every print command.

#include "gui/print_to_pdf.h"
#include "platform/test_hooks.h"
#include "printing/gui/my_printer.h"
#include "working_folder.h"

#include <QWidget>

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

class TPrintingTest : public testing::Test {
protected:
    // The print's options taken as they are.
    void ExpectOptions() {
        Hooks.ExpectDialog([](QDialog& dialog) { platform::Click(dialog, IDOK); });
    }
    // The confirmation answered yes and the heading taken as it is.
    void ExpectConfirmationAndHeading() {
        Hooks.ExpectMessage(IDYES);
        Hooks.ExpectDialog([](QDialog& dialog) { platform::Click(dialog, IDOK); });
    }
    std::string Pdf(const std::string& name) const {
        return (std::filesystem::current_path() / name).string();
    }

    TWorkingFolder Folder;
    platform::TTestHooks Hooks;
    QWidget Owner;
    TMyPrinter Printer;
};
