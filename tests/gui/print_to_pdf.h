#pragma once
// Printing to a PDF file through the print dialog as the teacher would, and reading the file's
// text back page by page.

#include "command_output.h"
#include "platform/test_hooks.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLineEdit>
#include <QPrintDialog>
#include <QSpinBox>

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

// The text of each page of a PDF file as pdftotext reads it, lines kept, every run of spaces
// read as one: the reader guesses spaces from gaps.
inline std::vector<std::string> PdfPages(const std::string& path) {
    std::string text;
    for (char ch : Output("pdftotext -layout '" + path + "' -"))
        if (ch != ' ' || text.empty() || text.back() != ' ')
            text += ch;
    std::vector<std::string> pages;
    std::istringstream in(text);
    for (std::string page; std::getline(in, page, '\f');)
        pages.push_back(page);
    return pages;
}

// Plays the teacher in the print dialog: print to this PDF file, and pages from to to when given.
inline platform::TTestHooks::THandler PrintToPdf(const std::string& file, int from = 0, int to = 0) {
    return [=](QDialog& dialog) {
        ASSERT_TRUE(qobject_cast<QPrintDialog*>(&dialog));
        auto* printers = dialog.findChild<QComboBox*>("printers");
        printers->setCurrentIndex(printers->findText("Print to File (PDF)"));
        dialog.findChild<QLineEdit*>("filename")->setText(QString::fromStdString(file));
        if (from > 0) {
            dialog.findChild<QAbstractButton*>("printRange")->click();
            dialog.findChild<QSpinBox*>("from")->setValue(from);
            dialog.findChild<QSpinBox*>("to")->setValue(to);
        }
        dialog.accept();
    };
}
