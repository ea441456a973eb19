// The kana spelling table indexed both ways: from a spelling to its kana for reading romaji,
// and from a kana to the rows that can spell the kana from there on for judging.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <unordered_map>
#include <vector>

class CKanaTable {
  public:
    struct Row {
        std::u32string_view kana;
        std::vector<std::string_view> spellings;
    };

    static constexpr std::size_t kLongestSpelling = 4;

    static const CKanaTable& Instance();

    // The kana that the spelling types, empty when no row has the spelling.
    std::u32string_view KanaOf(std::string_view spelling) const;
    // The spelling the text begins with and its kana, length 0 when it begins with none. No
    // spelling is the beginning of another, so at most one fits; a walk of a few letters finds
    // it.
    struct Found {
        std::size_t length = 0;
        std::u32string_view kana;
    };
    Found SpellingAt(std::string_view text) const;
    // The rows whose kana begin with this one; none for a character that is not kana.
    const std::vector<const Row*>& RowsStartingWith(char32_t kana) const;

  private:
    CKanaTable();
    void AddBranches(std::string_view spelling, std::u32string_view kana);

    // The letters and marks that spellings are made of, numbered for the walk.
    static constexpr std::size_t kLetters = 28;
    struct Branch {
        std::array<std::uint16_t, kLetters> next{};
        // Not empty where a spelling ends.
        std::u32string_view kana;
    };

    std::vector<Row> m_rows;
    // The spellings as a tree of letters from its root, entry 0; a next of 0 is no way on.
    std::vector<Branch> m_branches;
    std::unordered_map<std::string_view, std::u32string_view> m_kanaOfSpelling;
    std::unordered_map<char32_t, std::vector<const Row*>> m_rowsByFirstKana;
};
