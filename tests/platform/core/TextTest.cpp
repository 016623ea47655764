#include "platform/core/Text.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

TEST(TextTest, ANameIsSuggestedOnlyWhenItIsNear) {
    const std::vector<std::string> scenes = {"scenes/level", "scenes/menu", "scenes/touch", "scenes/track"};
    const struct {
        std::string Culprit;
        std::vector<std::string> Known;
        std::string Suggestion;
    } cases[] = {
        {"MaxRpm", {"MinRPM", "MaxRPM"}, "MaxRPM"},         // case alone is no difference
        {"Pots", {"Post", "Pet"}, "Post"},                  // a swap of neighbours is one slip
        {"Positon", {"Rotation", "Position"}, "Position"},  // a letter left out
        {"scenes/levle", scenes, "scenes/level"},           // a slip after a long shared start
        {"scenes/trak", scenes, "scenes/track"},            // the nearest of several near ones
        {"scenes/nosuchscene", scenes, ""},                 // the shared start does not make it near
        {"Truck", {"Crate"}, ""},                           // as long, but all of it different
        {"abc", {"abd"}, "abd"},                            // one slip in three letters
        {"ab", {"ac"}, ""},                                 // one in two is a different name
        {"w", {"a", "s", "d"}, ""},                         // a single letter matches no other
        {"W", {"w"}, "w"},
        {"m_TrigerEvnt", {"m_TriggerEvent", "m_Trigger"}, "m_TriggerEvent"},  // slips in a long name
        {"GetDecimalRandon", {"GetDecimalRandom"}, "GetDecimalRandom"},
        {"anything", {}, ""},
        {"", {"x"}, ""},
    };
    for (const auto& [culprit, known, suggestion] : cases) {
        EXPECT_EQ(DidYouMean(culprit, known), suggestion.empty() ? "" : " (did you mean \"" + suggestion + "\"?)")
            << culprit;
    }
}

}  // namespace
}  // namespace platform
