#pragma once
// The named sets of ticked questions: "Save Ticked Set" names the ticked questions as a set,
// "Tick Set" chooses a set to tick again.

#include "platform/dialog.h"

#include <cstddef>
#include <string>
#include <vector>

// Said instead of a dialog when there is nothing to save or to tick.
inline constexpr const char* NothingToSaveText = "No question is ticked, so there is no set to save.";
inline constexpr const char* NoSetText =
    "No set of ticked questions has been saved yet. Tick the questions of a set and choose Save Ticked "
    "Set... to save it under a name.";

class TTickSetDialog : public platform::TDialog {
    Q_OBJECT
public:
    // "Save Ticked Set": a name for the ticked questions, starting as *name. OK with a name writes it
    // to *name, its runs of white space made one space; with none it says so and stays open.
    TTickSetDialog(QWidget* parent, std::size_t ticked, std::string* name);
    // "Tick Set": a list of the sets, each with the number of its questions; OK writes the name
    // chosen to *name.
    struct TNamedSet {
        std::string Name;
        std::size_t Questions;
    };
    TTickSetDialog(QWidget* parent, const std::vector<TNamedSet>& sets, std::string* name);

    // The name's edit or the list of sets, and its label.
    static constexpr int NameId = 101;
    static constexpr int NameLabelId = 102;
    // Enough for any name a teacher gives a set.
    static constexpr int MaxNameLength = 80;

private:
    void CmOk();

    std::string* Name;
};
