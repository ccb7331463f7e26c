// Text from files and the command line made safe for an error message.
#include "game/PrintableText.h"

#include <gtest/gtest.h>

TEST(PrintableText, EscapesControlCharactersAndBrokenUtf8AndCutsLongWords)
{
    struct Case {
        std::string text;
        std::string printed;
    };
    const Case cases[] = {
        { "tap", "tap" },
        { "say \"hi\" \\o/", "say \\\"hi\\\" \\\\o/" },
        { "a\nb\tc\rd", "a\\nb\\tc\\rd" },
        { std::string("nul\0end", 7), "nul\\x00end" },
        { "\x1b[31mred\x7f", "\\x1b[31mred\\x7f" },
        { "bus \xE2\x96\xBA stop \xF0\x9F\x9A\x8C", "bus \xE2\x96\xBA stop \xF0\x9F\x9A\x8C" },
        { "\xC2\x9B" "2J", "\\xc2\\x9b2J" },              // a C1 control character
        { "\xFF\xE2\x96", "\\xff\\xe2\\x96" },             // not UTF-8, a character cut in half
        { "\xC0\xAF", "\\xc0\\xaf" },                      // an overlong "/"
        { std::string(41, 'x'), std::string(40, 'x') + "..." },
        { std::string(39, 'x') + "\xE2\x96\xBA" + "y", std::string(39, 'x') + "\xE2\x96\xBA" + "..." },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.printed);
        EXPECT_EQ(Game::PrintableText(c.text), c.printed);
    }
    EXPECT_EQ(Game::Quoted("a\"b"), "\"a\\\"b\"");
}
