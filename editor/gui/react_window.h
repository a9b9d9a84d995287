#pragma once
// The edit mode's client window: the teacher's view of the reaction library.

#include "library/reaction.h"
#include "platform/command_target.h"

#include <QWidget>

class QPainter;

class TReactWindow : public QWidget, public platform::TCommandTarget {
    Q_OBJECT
public:
    // Loads the window's own copy of the reaction library.
    explicit TReactWindow(QWidget* parent);

    bool Command(int id) override;
    void Paint(QPainter& painter);

    TReactionList ReactionList;

protected:
    void paintEvent(QPaintEvent* event) override;
};
