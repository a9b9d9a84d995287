#pragma once
// The two dialogs of "Add Generated Reactions": what to make (the types, how many, the seed),
// then the questions made, each with its equation and a box to untick it.

#include "editor/generated_reactions.h"
#include "platform/dialog.h"

#include <QScrollArea>

#include <cstdint>
#include <vector>

class QCheckBox;

class TGenerateDialog : public platform::TDialog {
    Q_OBJECT
public:
    // Shows choice; OK writes the types ticked, the count and the seed back. OK is greyed out
    // while no type is ticked, and a seed that is no number is refused with a message.
    TGenerateDialog(QWidget* parent, TGenerateChoice* choice);

    // The box of each kind questions are made of, by its code (NoReactionKind's is 100).
    static constexpr int TypeBoxId(std::int32_t kind) { return 101 + kind; }
    static constexpr int CountId = 110;
    static constexpr int SeedId = 111;
    static constexpr int CountLabelId = 112;
    static constexpr int SeedLabelId = 113;

private:
    void CmOk();

    TGenerateChoice* Choice;
};

// The questions offered, drawn as the reaction list draws its rows (borrowed, they outlive the
// list), each with a box at its left; a click on a question ticks or unticks it too.
class TGeneratedList : public QScrollArea {
    Q_OBJECT
public:
    explicit TGeneratedList(const std::vector<TReaction>& reactions);

    // The box of each question, in order.
    std::vector<QCheckBox*> Boxes;
};

class TGeneratedDialog : public platform::TDialog {
    Q_OBJECT
public:
    // The offer's questions, each box ticked as kept says, under OfferText; OK writes the boxes
    // back into kept.
    TGeneratedDialog(QWidget* parent, const TGeneratedOffer& offer, std::vector<bool>* kept);

    static constexpr int TextId = 101;
    static constexpr int TickAllId = 102;
    static constexpr int UntickAllId = 103;

    TGeneratedList* List;

private:
    void CmOk();

    std::vector<bool>* Kept;
};
