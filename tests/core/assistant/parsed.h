#pragma once
// An equation written in the library notation, as the assistant reasons in it.

#include "assistant/species.h"
#include "library/text_format.h"

#include <gtest/gtest.h>

#include <string_view>

inline TSpeciesEquation Parsed(std::string_view notation) {
    TReaction reaction;
    EXPECT_EQ(ParseEquation(notation, reaction), "") << notation;
    return SpeciesEquation(EquationText(reaction));
}
