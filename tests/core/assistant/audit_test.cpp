// The assistant against its audit, tests/fixtures/assistant/audit.tsv: questions written from
// general-chemistry knowledge, as teachers write them. No suggestion may differ from the
// expected answer, none may be made where a decline is expected, and a "no reaction" is only
// given where nothing reacts; most questions of each kind the tables cover get their answer.

#include "assistant/suggest.h"
#include "library/reaction.h"
#include "parsed.h"

#include "temp_folder.h"

#include <gtest/gtest.h>

#include <iomanip>
#include <iostream>
#include <map>
#include <set>
#include <sstream>

namespace {

// The reaction types accepted for a suggestion of each kind. The type of a kind that is not listed
// here goes unchecked.
const std::map<std::string, std::set<std::int32_t>> FiledTypes = {
    {"precipitation", {rtPrecipitation}},
    {"acid-base", {rtAcidBase, rtMiscellaneous}},
    {"gas-forming", {rtMiscellaneous}},
    {"displacement", {rtRedox}},
};

// The last four do not add up to Questions when a "no reaction" is mistaken, since that counts
// under both NoReaction and Wrong.
struct TFigures {
    int Questions = 0, Right = 0, Declined = 0, NoReaction = 0, Wrong = 0;
};

TEST(AuditTest, NoSuggestionIsWrongAndMostAreMade) {
    std::string path = KEM_FIXTURES_DIR "/assistant/audit.tsv";
    std::istringstream lines(ReadFileText(path));
    std::map<std::string, TFigures> kinds;
    // The map sorts its kinds by name; this keeps them in the order of the file for the printed
    // table.
    std::vector<std::string> order;
    // Gathered across all kinds, as questions where nothing reacts can belong to any of them.
    TFigures noReaction;
    int number = 0;
    for (std::string line; std::getline(lines, line);) {
        // Counts blank and comment lines too, so that the number in a message is the true line of
        // the file.
        ++number;
        if (line.empty() || line[0] == '#')
            continue;
        // If the first tab is missing, tab1 + 1 wraps around to 0 and the second search finds
        // nothing either, so testing tab2 covers both.
        std::size_t tab1 = line.find('\t'), tab2 = line.find('\t', tab1 + 1);
        ASSERT_NE(tab2, std::string::npos) << path << ":" << number;
        std::string kind = line.substr(0, tab1), question = line.substr(tab1 + 1, tab2 - tab1 - 1);
        std::string expected = line.substr(tab2 + 1);
        std::string place = path + ":" + std::to_string(number) + ": " + question;
        // Has to come before kinds[kind], which creates the entry.
        if (!kinds.contains(kind))
            order.push_back(kind);
        TFigures& figures = kinds[kind];
        ++figures.Questions;
        noReaction.Questions += expected == "NO REACTION";

        TDerivation derivation = Derive(question);
        switch (derivation.Verdict) {
        case TVerdict::Declined:
            // Declining fails nothing here, even where an answer was expected; it lowers the share
            // of right answers checked at the end.
            ++figures.Declined;
            break;
        case TVerdict::NoReaction:
            ++figures.NoReaction;
            if (expected == "NO REACTION")
                ++noReaction.Right;
            else
                ++figures.Wrong;
            EXPECT_EQ(expected, "NO REACTION") << place << ": said not to react";
            break;
        case TVerdict::Reaction:
            // The two words are ruled out first, so Parsed is given only equations.
            bool right = expected != "DECLINE" && expected != "NO REACTION" &&
                         SameSpecies(derivation.Net, Parsed(expected));
            ++(right ? figures.Right : figures.Wrong);
            EXPECT_TRUE(right) << place << ": suggested " << Notation(derivation.Net) << ", expected "
                               << expected;
            // Filed as the sample library files its kind, an oxide dissolving with the gases.
            if (FiledTypes.contains(kind)) {
                // Made for wrong suggestions as well, and after contains, since at() throws for a
                // kind that is not in the table.
                EXPECT_TRUE(FiledTypes.at(kind).contains(derivation.Type))
                    << place << ": type " << derivation.Type;
            }
            break;
        }
    }

    std::cout << std::left << std::setw(16) << "kind"
              << " questions  right  declined  no reaction  wrong\n";
    for (const std::string& kind : order) {
        const TFigures& f = kinds[kind];
        std::cout << std::left << std::setw(16) << kind << std::right << std::setw(10) << f.Questions
                  << std::setw(7) << f.Right << std::setw(10) << f.Declined << std::setw(13) << f.NoReaction
                  << std::setw(7) << f.Wrong << "\n";
    }
    for (const char* kind : {"precipitation", "acid-base", "gas-forming", "displacement"}) {
        const TFigures& f = kinds[kind];
        // Multiplying keeps the comparison in whole numbers: 17 right of 20 gives 1700 against
        // 1700 and passes, 16 gives 1600 and fails.
        EXPECT_GE(f.Right * 100, 85 * f.Questions) << kind << ": " << f.Right << " of " << f.Questions;
    }
    // The share is lower here: 4 of 5 gives 400 against 400 and is just enough.
    EXPECT_GE(noReaction.Right * 100, 80 * noReaction.Questions)
        << "no reaction: " << noReaction.Right << " of " << noReaction.Questions;
}

} // namespace
