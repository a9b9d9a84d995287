#pragma once

#include "install/gui/ok_cancel_dialog.h"

#include <cstdint>

namespace install {

// The space dialog: the free space of the chosen folder's file system beside the space the files to be
// copied take. It compares nothing; the user decides.
class TSpaceDialog : public TOkCancelDialog {
public:
    TSpaceDialog(QWidget* parent, std::uint64_t freeBytes, std::uint64_t neededBytes);
};

} // namespace install
