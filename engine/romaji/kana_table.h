// The kana spelling table indexed both ways: from a spelling to its kana for reading romaji,
// and from a kana to the rows that can spell the kana from there on for judging.
#pragma once

#include <cstddef>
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
    // The rows whose kana begin with this one; none for a character that is not kana.
    const std::vector<const Row*>& RowsStartingWith(char32_t kana) const;

  private:
    CKanaTable();

    std::vector<Row> m_rows;
    std::unordered_map<std::string_view, std::u32string_view> m_kanaOfSpelling;
    std::unordered_map<char32_t, std::vector<const Row*>> m_rowsByFirstKana;
};
