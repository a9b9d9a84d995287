#include "platform/message_boxes.h"

#include "platform/message_box.h"
#include "platform/qt_text.h"

void TMessageBoxes::ShowExclamation(std::string_view text, std::string_view caption) {
    platform::MessageBox(Owner, platform::ToQString(text), platform::ToQString(caption),
                         MB_OK | MB_ICONEXCLAMATION, {}, HelpSection);
}
