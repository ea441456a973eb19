#include "engine/drill/kanjidic_reader.h"

#include <algorithm>
#include <charconv>
#include <string>

#include "engine/base/text_encoding.h"
#include "engine/drill/euc_jp.h"

namespace {

constexpr int kHighestSchoolGrade = 6;
constexpr int kCommonUseGrade = 8;

// The grade of the line's G field; 0 when there is none or it is not a school one.
int GradeOf(std::string_view fields) {
    std::size_t at = 0;
    while ((at = fields.find(" G", at)) != std::string_view::npos) {
        at += 2;
        const std::size_t end = std::min(fields.find(' ', at), fields.size());
        int grade = 0;
        const auto [stop, error] = std::from_chars(fields.data() + at, fields.data() + end, grade);
        if (error == std::errc() && stop == fields.data() + end) {
            return (grade >= 1 && grade <= kHighestSchoolGrade) || grade == kCommonUseGrade ? grade
                                                                                            : 0;
        }
    }
    return 0;
}

}  // namespace

KanjiGrades ReadKanjiGrades(std::string_view bytes) {
    KanjiGrades grades;
    std::size_t begin = 0;
    std::string kanji;
    while (begin < bytes.size()) {
        std::size_t end = bytes.find('\n', begin);
        if (end == std::string_view::npos) {
            end = bytes.size();
        }
        const std::string_view line = bytes.substr(begin, end - begin);
        begin = end + 1;
        const std::size_t space = line.find(' ');
        if (line.empty() || line.front() == '#' || space == std::string_view::npos) {
            continue;
        }
        const int grade = GradeOf(line.substr(space));
        kanji.clear();
        if (grade == 0 || DecodeEucJp(line.substr(0, space), kanji) != 0) {
            continue;
        }
        const std::u32string characters = DecodeUtf8(kanji);
        if (characters.size() == 1) {
            grades.emplace(characters.front(), static_cast<std::int8_t>(grade));
        }
    }
    return grades;
}
