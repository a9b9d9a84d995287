#include "resources/menus.h"

#include "resources/commands.h"

namespace {

TMenuItem Command(std::string_view text, int command) { return {TMenuItemKind::Command, text, command, {}}; }

TMenuItem Popup(std::string_view text, std::vector<TMenuItem> items) {
    return {TMenuItemKind::Popup, text, 0, std::move(items)};
}

TMenuItem Separator() { return {}; }

} // namespace

const TMenu QuizMenu = {
    Popup("&Kem Tutor", {Command("&Start...F3", CM_START), Command("&Practice...", CM_PRACTICE), Separator(),
                         Command("E&xit", CM_EXIT)}),
    Command("&Edit Reactions", CM_EDITREACTIONS),
    Popup("&Help", {Command("&Help Index", CM_HELPINDEX), Command("&Using Help", CM_USINGHELP)}),
};

const TMenu EditMenu = {
    Popup("&Kem Tutor",
          {Command("&Print Quiz", CM_PRINTQUIZ), Command("Print &Answer Key", CM_PRINTANSWERKEY),
           Command("Print &Versions...", CM_PRINTVERSIONS), Command("Save Quiz as &PDF...", CM_SAVEPDF),
           Separator(), Command("&Quiz the Ticked Questions", CM_QUIZTICKED), Separator(),
           Command("&Results...", CM_RESULTS), Separator(), Command("E&xit...Alt-X", CM_EXIT)}),
    Popup("&Edit",
          {Command("&Add...Insert", CM_ADD), Command("&Change...F4", CM_CHANGE),
           Command("&Delete...Delete", CM_DELETE), Command("Add &Generated Reactions...", CM_ADDGENERATED),
           Separator(), Command("&Find...Ctrl+F", CM_FIND), Command("&Tick All", CM_TICKALL),
           Command("U&ntick All", CM_UNTICKALL), Command("Tick &Set...", CM_TICKSET),
           Command("Sa&ve Ticked Set...", CM_SAVETICKEDSET), Separator(),
           Command("&Results Folder...", CM_RESULTSFOLDER)}),
    Command("&Start Reactions", CM_STARTREACTIONS),
    Command("&Display", CM_DISPLAY),
    Popup("&Help", {Command("Help &Index", CM_HELPINDEX), Command("&Using Help", CM_USINGHELP)}),
};
