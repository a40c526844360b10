/*
 * Feeds FilterEmoji one short UTF-8 text per rule and compares what is left. Removed are U+2702 to
 * U+27B0 with both ends, private use, unassigned code points and the supplementary characters
 * tried here.
 */
#include "engine/text/Emoji.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace engine::text {
namespace {

TEST(FilterEmoji, RemovesTheFourCharacterClasses) {
    struct Case {
        const char* what;
        std::string text;
        std::string filtered;
    };
    // Literals are split after \x80 because a hex escape takes in every hex digit that follows,
    // and the b would become part of it. An ill-formed byte is replaced, not dropped, and the
    // U+FFFD put in its place passes the filter although U+FFFF does not.
    const std::vector<Case> cases = {
        {"two Chinese characters and a thumbs-up", "中文\xF0\x9F\x91\x8D", "中文"},
        {"aeroplane sign U+2708 between letters", "A\u2708B", "AB"},
        {"Chinese with digits and Latin letters unchanged", "训练3次abc XYZ", "训练3次abc XYZ"},
        {"range start U+2702", "x\u2702y", "xy"},
        {"range end U+27B0", "x\u27B0y", "xy"},
        {"just outside the range stays", "\u2701\u27B1", "\u2701\u27B1"},
        {"heavy black heart U+2764 lies in the range", "I\u2764U", "IU"},
        {"private use U+E000", "a\uE000b", "ab"},
        {"unassigned U+0378", "a\u0378b", "ab"},
        {"noncharacter U+FFFF is unassigned", "a\uFFFFb", "ab"},
        {"supplementary Chinese U+20000 goes with the emoji",
         "a\xF0\xA0\x80\x80"
         "b",
         "ab"},
        {"supplementary private use U+F0000",
         "a\xF3\xB0\x80\x80"
         "b",
         "ab"},
        {"face with tears of joy U+1F602 at both ends", "\xF0\x9F\x98\x82hi\xF0\x9F\x98\x82", "hi"},
        {"sun U+2600 is outside the range and stays", "\u2600", "\u2600"},
        {"empty", "", ""},
        {"ill-formed byte becomes U+FFFD", "a\xC3", "a\xEF\xBF\xBD"},
    };
    for (const auto& c : cases) EXPECT_EQ(FilterEmoji(c.text), c.filtered) << c.what;
}

}  // namespace
}  // namespace engine::text
