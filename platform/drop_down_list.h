#pragma once
// A dialog's drop-down list, read by a screen reader as a combo box named by what it chooses
// ("Charge of Ag") with the entry shown as its value and as the selected item of its list. Qt's own
// reading on this platform gives the entry as the name and loses the label.

#include <QComboBox>

namespace platform {

class TDropDownList : public QComboBox {
    Q_OBJECT
public:
    explicit TDropDownList(QWidget* parent);
};

} // namespace platform
