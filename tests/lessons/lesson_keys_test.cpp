// The installed lessons keep the promise of their headers: every answer is typed with the keys
// its lesson adds and those the lessons before it added, every key a lesson adds is practised,
// and its description names those keys and no other. Keys are physical keys, by virtual-key
// code: a romaji answer's are the JIS keys that type its characters, a kana answer's the kana
// keys of its kana line. Shift stands for either Shift key.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <iterator>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/key_message.h"
#include "engine/kana/kana_keys.h"
#include "engine/kana/kana_line.h"
#include "engine/keyboard/key_legends.h"
#include "engine/keyboard/keyboard_model.h"
#include "engine/lessons/lesson_file.h"
#include "engine/reading/utf8_text.h"
#include "tests/lessons/support/installed_lessons.h"

namespace {

using KeySet = std::set<std::uint32_t>;

bool SameLetters(std::string_view a, std::string_view b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        return std::tolower(static_cast<unsigned char>(x)) ==
               std::tolower(static_cast<unsigned char>(y));
    });
}

// A romaji lesson names a key as its cap in the keyboard guide shows it, a letter in either case.
std::optional<std::uint32_t> RomajiKeyNamed(std::string_view name) {
    for (const KeyCap& key : JisKeyboard()) {
        if (SameLetters(key.label, name)) {
            return key.code;
        }
    }
    return std::nullopt;
}

std::string RomajiKeyName(std::uint32_t code) {
    return JisKeyboard()[static_cast<std::size_t>(KeyOfCode(code))].label;
}

std::optional<KeySet> RomajiKeysOf(const std::string& answer) {
    const CKeyLegends legends;
    KeySet keys;
    for (const char c : answer) {
        const KeyStroke stroke = legends.StrokeFor(c);
        if (stroke.key < 0) {
            return std::nullopt;
        }
        keys.insert(JisKeyboard()[static_cast<std::size_t>(stroke.key)].code);
        if (stroke.shift >= 0) {
            keys.insert(VK_SHIFT);
        }
    }
    return keys;
}

// A kana lesson names a key by the kana it types without Shift, ゛ and ゜ included.
std::optional<std::uint32_t> KanaKeyNamed(std::string_view name) {
    if (name == "Shift") {
        return VK_SHIFT;
    }
    const std::u32string kana = DecodeUtf8(name);
    for (const KanaKey& key : KanaKeyTable()) {
        if (kana.size() == 1 && key.kana == kana[0]) {
            return key.virtualKey;
        }
    }
    return std::nullopt;
}

std::string KanaKeyName(std::uint32_t code) {
    for (const KanaKey& key : KanaKeyTable()) {
        if (key.virtualKey == code) {
            return EncodeUtf8(std::u32string(1, key.kana));
        }
    }
    return "Shift";
}

std::optional<KeySet> KanaKeysOf(const std::string& answer) {
    const std::optional<std::string> keystrokes = ReadKanaKeystrokes(answer);
    if (!keystrokes) {
        return std::nullopt;
    }
    KeySet keys;
    for (const char keystroke : *keystrokes) {
        const PhysicalKeystroke key = PhysicalKeyOf(keystroke);
        keys.insert(key.virtualKey);
        if (key.shift) {
            keys.insert(VK_SHIFT);
        }
    }
    return keys;
}

struct CourseKeys {
    std::optional<std::uint32_t> (*named)(std::string_view name);
    std::string (*name)(std::uint32_t code);
    std::optional<KeySet> (*of)(const std::string& answer);
};

CourseKeys KeysOfCourse(LessonCourse course) {
    if (course == LessonCourse::Kana) {
        return {KanaKeyNamed, KanaKeyName, KanaKeysOf};
    }
    return {RomajiKeyNamed, RomajiKeyName, RomajiKeysOf};
}

std::string Names(const CourseKeys& course, const KeySet& keys) {
    std::string names;
    for (const std::uint32_t key : keys) {
        if (!names.empty()) {
            names += ' ';
        }
        names += course.name(key);
    }
    return names;
}

// The words of a description between spaces, full-width ones, and 、 and 。.
std::vector<std::string> DescriptionWords(const std::string& description) {
    std::vector<std::string> words;
    std::u32string word;
    for (const char32_t c : DecodeUtf8(description) + U' ') {
        if (c != U' ' && c != U'　' && c != U'、' && c != U'。') {
            word.push_back(c);
        } else if (!word.empty()) {
            words.push_back(EncodeUtf8(word));
            word.clear();
        }
    }
    return words;
}

class LessonKeysTest : public testing::TestWithParam<InstalledLesson> {
  protected:
    void SetUp() override {
        m_keys = KeysOfCourse(GetParam().course);
        for (const LessonEntry& entry : InstalledCourse(GetParam().course)) {
            const LessonFile lesson = LoadLessonFile(entry.path);
            ASSERT_TRUE(lesson.header.keys) << entry.name << " names no keys";
            KeySet& keys = entry.name == GetParam().entry.name ? m_adds : m_before;
            for (const std::string& name : *lesson.header.keys) {
                const std::optional<std::uint32_t> key = m_keys.named(name);
                ASSERT_TRUE(key) << entry.name << ": no key is named " << name;
                keys.insert(*key);
            }
            if (entry.name == GetParam().entry.name) {
                m_lesson = lesson;
                return;
            }
        }
    }

    CourseKeys m_keys{};
    LessonFile m_lesson;
    KeySet m_before;
    KeySet m_adds;
};

TEST_P(LessonKeysTest, AddsOnlyKeysNotTaughtBefore) {
    KeySet again;
    std::ranges::set_intersection(m_adds, m_before, std::inserter(again, again.end()));
    EXPECT_TRUE(again.empty()) << "taught before: " << Names(m_keys, again);
}

TEST_P(LessonKeysTest, EveryAnswerIsTypedWithTaughtKeys) {
    KeySet taught = m_before;
    taught.insert(m_adds.begin(), m_adds.end());
    for (std::size_t line = 1; line < m_lesson.lines.size(); line += 2) {
        const std::string& answer = m_lesson.lines[line];
        const std::optional<KeySet> keys = m_keys.of(answer);
        ASSERT_TRUE(keys) << answer;
        KeySet untaught;
        std::ranges::set_difference(*keys, taught, std::inserter(untaught, untaught.end()));
        EXPECT_TRUE(untaught.empty())
            << "line " << line + 1 << " " << answer << ": " << Names(m_keys, untaught);
    }
}

TEST_P(LessonKeysTest, PractisesEveryKeyItAdds) {
    KeySet unused = m_adds;
    for (std::size_t line = 1; line < m_lesson.lines.size(); line += 2) {
        for (const std::uint32_t key : m_keys.of(m_lesson.lines[line]).value_or(KeySet{})) {
            unused.erase(key);
        }
    }
    EXPECT_TRUE(unused.empty()) << "never typed: " << Names(m_keys, unused);
}

// Shift and Space are written as a learner reads them, シフト and スペース.
TEST_P(LessonKeysTest, DescriptionNamesTheKeysItAddsAndNoOther) {
    const std::string& description = m_lesson.header.description;
    KeySet named;
    for (const std::string& word : DescriptionWords(description)) {
        if (const std::optional<std::uint32_t> key = m_keys.named(word)) {
            named.insert(*key);
        }
    }
    if (description.find("シフト") != std::string::npos) {
        named.insert(VK_SHIFT);
    }
    if (description.find("スペース") != std::string::npos) {
        named.insert(VK_SPACE);
    }
    KeySet unnamed;
    std::ranges::set_difference(m_adds, named, std::inserter(unnamed, unnamed.end()));
    KeySet other;
    std::ranges::set_difference(named, m_adds, std::inserter(other, other.end()));
    EXPECT_TRUE(unnamed.empty()) << description << " leaves out " << Names(m_keys, unnamed);
    EXPECT_TRUE(other.empty()) << description << " names " << Names(m_keys, other);
}

INSTANTIATE_TEST_SUITE_P(Lessons, LessonKeysTest, testing::ValuesIn(InstalledLessons()),
                         InstalledLessonName);

struct OpeningCase {
    const char* name;
    LessonCourse course;
    std::size_t lesson;
    std::vector<std::string> keys;
};

class CourseOpeningTest : public testing::TestWithParam<OpeningCase> {};

// As touch typing is taught: the index fingers' home keys first, then a finger at a time.
TEST_P(CourseOpeningTest, BeginsAtTheHomeKeys) {
    const std::vector<LessonEntry> course = InstalledCourse(GetParam().course);
    ASSERT_GT(course.size(), GetParam().lesson);
    EXPECT_EQ(LoadLessonFile(course[GetParam().lesson].path).header.keys, GetParam().keys);
}

INSTANTIATE_TEST_SUITE_P(
    Courses, CourseOpeningTest,
    testing::Values(OpeningCase{"RomajiIndexFingers", LessonCourse::Romaji, 0, {"f", "j", "Space"}},
                    OpeningCase{"RomajiMiddleFingers", LessonCourse::Romaji, 1, {"d", "k"}},
                    OpeningCase{"RomajiRingFingers", LessonCourse::Romaji, 2, {"s", "l"}},
                    OpeningCase{"RomajiLittleFingers", LessonCourse::Romaji, 3, {"a", ";"}},
                    OpeningCase{"RomajiIndexStretches", LessonCourse::Romaji, 4, {"g", "h"}},
                    OpeningCase{"KanaHomeRow",
                                LessonCourse::Kana,
                                0,
                                {"ち", "と", "し", "は", "ま", "の", "り", "れ"}},
                    OpeningCase{"KanaStretches", LessonCourse::Kana, 1, {"き", "く", "け", "む"}}),
    [](const testing::TestParamInfo<OpeningCase>& info) { return std::string(info.param.name); });

}  // namespace
