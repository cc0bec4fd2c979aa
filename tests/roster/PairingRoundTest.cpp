// The one shape of a group's pairing list (pairing::RoundOf): each fighter against every later
// one, then against the sparring partners, numbered in that order, so a name added to a group's
// list joins a bout against every fighter of it and every partner.
#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/roster/PairingBout.h"

namespace {

using pairing::RoundBout;

std::vector<std::string> Pairs(const std::vector<RoundBout>& round) {
    std::vector<std::string> out;
    for (const RoundBout& b : round) out.push_back(std::to_string(b.index) + " " + b.own + "-" + b.enemy);
    return out;
}

TEST(PairingRoundTest, EachFighterMeetsEveryLaterOneThenTheSparringPartnersInOrder) {
    const char* const group[] = {"A", "B", "C"};
    const char* const sparring[] = {"V", "W"};
    EXPECT_EQ(Pairs(pairing::RoundOf(group, sparring)),
              (std::vector<std::string>{"0 A-B", "1 A-C", "2 A-V", "3 A-W", "4 B-C", "5 B-V", "6 B-W", "7 C-V",
                                        "8 C-W"}));
    EXPECT_EQ(Pairs(pairing::RoundOf(group)), (std::vector<std::string>{"0 A-B", "1 A-C", "2 B-C"}));
}

// A name added to the list (at any place) fights every other name and every partner once.
TEST(PairingRoundTest, ANameAddedToTheListJoinsABoutAgainstEveryOtherAndEveryPartner) {
    const char* const sparring[] = {"V", "W"};
    struct Case {
        std::vector<const char*> group;
        const char* added;
    };
    const Case cases[] = {
        {{"A", "B", "C", "N"}, "N"},
        {{"N", "A", "B", "C"}, "N"},
        {{"A", "N", "B", "C"}, "N"},
        {{"A", "N"}, "N"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::PrintToString(std::vector<std::string>(c.group.begin(), c.group.end())));
        const std::vector<RoundBout> round = pairing::RoundOf(c.group, sparring);
        std::vector<std::string> met;
        for (const RoundBout& b : round) {
            EXPECT_NE(b.own, b.enemy);
            if (b.own == c.added) met.push_back(b.enemy);
            if (b.enemy == c.added) met.push_back(b.own);
        }
        std::vector<std::string> expected;
        for (const char* name : c.group)
            if (std::string(name) != c.added) expected.push_back(name);
        expected.insert(expected.end(), std::begin(sparring), std::end(sparring));
        std::sort(met.begin(), met.end());
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(met, expected);
        for (size_t i = 0; i < round.size(); ++i) EXPECT_EQ(round[i].index, static_cast<int>(i));
    }
}

}  // namespace
