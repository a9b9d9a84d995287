#pragma once
// The help viewers on the screen, for the tests of where F1 opens the help.

#include "platform/help_viewer.h"

#include <QApplication>

#include <vector>

inline std::vector<platform::THelpViewer*> ShownHelp() {
    std::vector<platform::THelpViewer*> shown;
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (auto* viewer = qobject_cast<platform::THelpViewer*>(widget); viewer && viewer->isVisible())
            shown.push_back(viewer);
    return shown;
}
