/*
 * Shows a warning box with an OK button, the caller's reason standing below a fixed first line.
 */
#include "printing/gui/heading_fault.h"

#include "platform/message_box.h"

void ReportHeadingFault(QWidget* owner, const std::string& reason) {
    platform::MessageBox(owner,
                         QString("Unable to open kemtutor.hed\n\n%1").arg(QString::fromStdString(reason)),
                         "Warning", MB_OK | MB_ICONEXCLAMATION);
}
