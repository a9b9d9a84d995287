#include "platform/drop_down_list.h"

#include <QAbstractItemView>
#include <QAccessibleWidget>
#include <QItemSelectionModel>

namespace platform {

namespace {

class TDropDownAccessible : public QAccessibleWidget {
public:
    explicit TDropDownAccessible(TDropDownList* list) : QAccessibleWidget(list, QAccessible::ComboBox) {}

    QString text(QAccessible::Text text) const override {
        return text == QAccessible::Value ? List()->currentText() : QAccessibleWidget::text(text);
    }

    // The open list with its entries.
    int childCount() const override { return 1; }
    QAccessibleInterface* child(int index) const override {
        return index == 0 ? QAccessible::queryAccessibleInterface(List()->view()) : nullptr;
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        return child && child->object() == List()->view() ? 0 : -1;
    }

    QStringList actionNames() const override {
        return QStringList{showMenuAction()} + QAccessibleWidget::actionNames();
    }
    void doAction(const QString& action) override {
        if (action == showMenuAction())
            List()->showPopup();
        else
            QAccessibleWidget::doAction(action);
    }

private:
    TDropDownList* List() const { return static_cast<TDropDownList*>(widget()); }
};

QAccessibleInterface* DropDownAccessible(const QString&, QObject* object) {
    if (auto* list = qobject_cast<TDropDownList*>(object))
        return new TDropDownAccessible(list);
    return nullptr;
}

} // namespace

TDropDownList::TDropDownList(QWidget* parent) : QComboBox(parent) {
    [[maybe_unused]] static const bool readAsList = (QAccessible::installFactory(DropDownAccessible), true);
    // The entry shown is the selected item of the list a screen reader walks, open or closed; the
    // change itself is announced by the combo box as a value change.
    connect(this, &QComboBox::currentIndexChanged, this, [this](int index) {
        view()->selectionModel()->setCurrentIndex(model()->index(index, modelColumn(), rootModelIndex()),
                                                  QItemSelectionModel::ClearAndSelect);
    });
}

} // namespace platform
