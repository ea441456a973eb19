// The word list from the dictionaries the packages install: as many words as EDICT's common
// entries make, and every one typed as its reading in both ways of typing.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <iostream>
#include <set>
#include <string>
#include <utility>

#include "engine/base/text_encoding.h"
#include "engine/drill/word_list.h"
#include "engine/kana/kana_judge.h"
#include "engine/romaji/romaji_reader.h"

namespace {

// EDICT marks 23,332 entries (P); the parts of speech, lengths and grades leave about half.
constexpr std::size_t kFewestWords = 8000;
constexpr std::size_t kMostWords = 23332;

// The letters and - in the order of how often the words' romaji has them, most often first.
std::string KeyOrder(const std::vector<DrillWord>& words) {
    std::array<std::size_t, 128> counts{};
    for (const DrillWord& word : words) {
        for (const char c : word.romaji) {
            ++counts[static_cast<unsigned char>(c)];
        }
    }
    std::vector<std::pair<std::size_t, char>> keys;
    for (int c = 0; c < 128; ++c) {
        if (counts[c] > 0) {
            keys.emplace_back(counts[c], static_cast<char>(c));
        }
    }
    std::sort(keys.begin(), keys.end(), [](const auto& a, const auto& b) {
        return a.first != b.first ? a.first > b.first : a.second < b.second;
    });
    std::string order;
    for (const auto& [count, key] : keys) {
        order += order.empty() ? "" : " ";
        order += key;
    }
    return order;
}

class InstalledDictionaries : public testing::Test {
  protected:
    void SetUp() override {
        if (!std::filesystem::exists(WordListSources().edict)) {
            GTEST_SKIP() << "edict is not installed (" << WordListSources().edict
                         << "): scripts/install_deps.sh installs it";
        }
        m_load = LoadWordList(WordListSources(), {});
    }
    WordListLoad m_load;
};

TEST_F(InstalledDictionaries, MakeTheCommonWords) {
    EXPECT_EQ(m_load.problem, WordListProblem::None);
    std::cout << "drill words: " << m_load.words.size()
              << ", lines left out undecoded: " << m_load.undecodable
              << "\nromaji key order: " << KeyOrder(m_load.words) << std::endl;
    EXPECT_GE(m_load.words.size(), kFewestWords);
    EXPECT_LE(m_load.words.size(), kMostWords);
    std::set<std::pair<std::string, std::string>> seen;
    for (const DrillWord& word : m_load.words) {
        EXPECT_TRUE(seen.emplace(word.written, word.reading).second) << word.written;
        EXPECT_TRUE((word.grade >= 0 && word.grade <= 6) || word.grade == 8) << word.written;
    }
}

TEST_F(InstalledDictionaries, EveryAnswerTypesItsReading) {
    for (const DrillWord& word : m_load.words) {
        const std::u32string reading = DecodeUtf8(word.reading);
        ASSERT_TRUE(std::all_of(word.romaji.begin(), word.romaji.end(),
                                [](char c) { return (c >= 'a' && c <= 'z') || c == '-'; }))
            << word.written << " " << word.romaji;
        ASSERT_EQ(ReadRomajiWord(word.romaji, SmallKana::Accepted), reading)
            << word.written << " " << word.romaji;
        CKanaJudge judge;
        judge.Begin(word.romaji);
        for (const char keystroke : word.kanaKeys) {
            ASSERT_TRUE(judge.Type(keystroke)) << word.written;
        }
        ASSERT_TRUE(judge.IsComplete()) << word.written;
        ASSERT_EQ(judge.Typed(), word.reading) << word.written;
    }
}

}  // namespace
