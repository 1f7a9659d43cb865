// What a one-line message quotes of its input: control characters and bytes that
// are not UTF-8 escaped, other text as it is, cut after a few dozen characters.
#include <gtest/gtest.h>

#include <string>

#include "engine/excerpt.h"

using engine::Excerpt;

TEST(MessageExcerpt, EscapesControlCharactersAndBytesThatAreNotUtf8) {
    const std::pair<std::string, std::string> cases[] = {
        {std::string("GUR\0M4", 6), "GUR\\u0000M4"},
        {"a\x7F" "b", "a\\u007Fb"},                 // DEL is a control character too
        {"tab\there\nnext", "tab\\there\\nnext"},
        {"line\r\n", "line\\r\\n"},
        {"\xFF", "\\xFF"},
        {"\xC0\xAF", "\\xC0\\xAF"},                  // an overlong '/'
        {"\xED\xA0\x80", "\\xED\\xA0\\x80"},         // a surrogate half
        {"\xF4\x90\x80\x80", "\\xF4\\x90\\x80\\x80"},  // past U+10FFFF
        {"\xE5\xBC", "\\xE5\\xBC"},                  // cut short
        {"\x80" "A", "\\x80A"},                      // a stray continuation byte
        {"开始战斗 \xF0\x9F\x99\x82", "开始战斗 \xF0\x9F\x99\x82"},
        {"\"quoted\" back\\slash", "\"quoted\" back\\slash"},
    };
    for (const auto& [text, quoted] : cases) EXPECT_EQ(Excerpt(text), quoted) << quoted;
}

TEST(MessageExcerpt, QuotesAtMostItsLengthInCharactersNotBytes) {
    std::string chinese;
    for (size_t i = 0; i < engine::kExcerptLength; ++i) chinese += "战";
    EXPECT_EQ(Excerpt(chinese), chinese) << "exactly the length: whole";
    EXPECT_EQ(Excerpt(chinese + "斗"), chinese + "…");
    EXPECT_EQ(Excerpt("abcdef", 3), "abc…");
    EXPECT_EQ(Excerpt(std::string(3, '\0'), 2), "\\u0000\\u0000…") << "an escape counts as one character";
}
