#pragma once
// Acting on the tutoring dialogs like a student, for the widget tests.

#include "gui/press_keys.h"
#include "platform/test_hooks.h"

#include <QAccessible>
#include <QComboBox>

#include <gtest/gtest.h>

// Chooses an entry of a drop-down list as the student does, with the keyboard.
inline void Choose(QDialog& dialog, int id, const QString& entry) {
    auto* list = platform::ControlOf<QComboBox>(dialog, id);
    ASSERT_NE(list, nullptr);
    const int index = list->findText(entry);
    ASSERT_GE(index, 0) << entry.toStdString();
    list->setCurrentIndex(index);
    emit list->activated(index);
}

// What a screen reader gets as the widget's description.
inline std::string Description(QWidget* widget) {
    return QAccessible::queryAccessibleInterface(widget)->text(QAccessible::Description).toStdString();
}
