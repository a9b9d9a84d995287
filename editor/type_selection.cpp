#include "editor/type_selection.h"

TTypeSelection SelectionFromType(std::int32_t type) {
    TTypeSelection selection{};
    selection[static_cast<std::size_t>(
        type >= rtPrecipitation && type < rtMiscellaneous ? type : rtMiscellaneous)] = 1;
    return selection;
}

std::int32_t TypeFromSelection(const TTypeSelection& selection) {
    for (std::int32_t type = rtPrecipitation; type < rtMiscellaneous; ++type)
        if (selection[static_cast<std::size_t>(type)] == 1)
            return type;
    return rtMiscellaneous;
}
