#include <gtest/gtest.h>

#include <cstring>
#include <map>
#include <utility>

#include "engine/base/key_tables.h"

namespace {

// The JIS layout as the game knows it, written out key by key rather than row by row, so a
// character slipped into the wrong column of the tables shows up here.
std::map<std::uint32_t, std::pair<char, char>> ExpectedKeys() {
    std::map<std::uint32_t, std::pair<char, char>> keys = {
        {48, {'0', ' '}},  {49, {'1', '!'}},   {50, {'2', '"'}},   {51, {'3', '#'}},
        {52, {'4', '$'}},  {53, {'5', '%'}},   {54, {'6', '&'}},   {55, {'7', '\''}},
        {56, {'8', '('}},  {57, {'9', ')'}},   {186, {':', '*'}},  {187, {';', '+'}},
        {188, {',', '<'}}, {189, {'-', '='}},  {190, {'.', '>'}},  {191, {'/', '?'}},
        {192, {'@', '`'}}, {219, {'[', '{'}},  {220, {'\\', '|'}}, {221, {']', '}'}},
        {222, {'^', '~'}}, {226, {'\\', '_'}},
    };
    for (char letter = 'A'; letter <= 'Z'; ++letter) {
        keys[static_cast<std::uint32_t>(letter)] = {static_cast<char>(letter - 'A' + 'a'), letter};
    }
    return keys;
}

TEST(KeyTables, EveryCodeGivesItsCharacterAndUnlistedCodesGiveASpace) {
    const auto expected = ExpectedKeys();
    for (std::uint32_t code = 0; code < 256; ++code) {
        const auto found = expected.find(code);
        const char plain = found == expected.end() ? ' ' : found->second.first;
        const char shifted = found == expected.end() ? ' ' : found->second.second;
        EXPECT_EQ(KeyCharacter(code, false), plain) << "code " << code;
        EXPECT_EQ(KeyCharacter(code, true), shifted) << "code " << code << " with Shift";
    }
    EXPECT_EQ(KeyCharacter(0xFFFFFFFFu, false), ' ');
}

TEST(KeyTables, HoldExactlyTheirEntriesAndATerminatingNul) {
    EXPECT_EQ(std::strlen(s_szKeyTable), static_cast<std::size_t>(kKeyTableSize));
    EXPECT_EQ(std::strlen(s_szShiftKeyTable), static_cast<std::size_t>(kKeyTableSize));
}

}  // namespace
