#include "bench/engine/replay_fixtures.h"

#include <filesystem>
#include <fstream>
#include <span>
#include <utility>

#include "engine/base/key_message.h"

namespace {

// The keys of the marks, by the character the JIS tables give them without Shift.
constexpr std::pair<char, std::uint32_t> kJisMarks[] = {
    {' ', VK_SPACE}, {'-', 189}, {'^', 222}, {'@', 192}, {'[', 219}, {';', 187},
    {':', 186},      {']', 221}, {',', 188}, {'.', 190}, {'/', 191},
};
// And those typed with Shift.
constexpr std::pair<char, std::uint32_t> kJisShiftedMarks[] = {
    {'!', '1'}, {'"', '2'}, {'\'', '7'}, {'?', 191}, {'_', 226},
};

// A US keyboard prints these on other keys than the JIS tables; its letters, digits, space and
// the marks it shares are typed as on JIS.
struct UsMark {
    char c;
    std::uint32_t virtualKey;
    bool shift;
};
constexpr UsMark kUsMarks[] = {
    {'@', '2', true}, {'"', 222, true}, {'_', 189, true}, {':', 186, true}, {';', 186, false},
};

std::uint32_t KeyOfMark(char c, std::span<const std::pair<char, std::uint32_t>> marks) {
    for (const auto& [mark, key] : marks) {
        if (mark == c) {
            return key;
        }
    }
    return 0;
}

ScriptKey JisKey(char c) {
    if (c >= 'a' && c <= 'z') {
        return {static_cast<std::uint32_t>(c - 'a' + 'A')};
    }
    if ((c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9')) {
        return {static_cast<std::uint32_t>(c), c >= 'A'};
    }
    if (const std::uint32_t key = KeyOfMark(c, kJisMarks); key != 0) {
        return {key};
    }
    return {KeyOfMark(c, kJisShiftedMarks), true};
}

// The desktop leaves the character out for the full stop, so that the game falls back on its
// own tables for a key the layout gives nothing for.
ScriptKey UsLayoutKey(char c) {
    for (const UsMark& mark : kUsMarks) {
        if (mark.c == c) {
            return {mark.virtualKey, mark.shift, c};
        }
    }
    ScriptKey key = JisKey(c);
    key.chLayout = c == '.' ? '\0' : c;
    return key;
}

std::vector<ScriptKey> KanaKeys(std::string_view names) {
    constexpr std::pair<char, std::uint32_t> kKanaMarks[] = {
        {'@', 192}, {'[', 219}, {',', 188}, {'.', 190}, {'-', 189}, {'^', 222},
    };
    std::vector<ScriptKey> keys;
    bool shift = false;
    for (const char c : names) {
        if (c == '+') {
            shift = true;
            continue;
        }
        const std::uint32_t mark = KeyOfMark(c, kKanaMarks);
        keys.push_back({mark != 0 ? mark : static_cast<std::uint32_t>(c), shift});
        shift = false;
    }
    return keys;
}

void WriteFile(const std::filesystem::path& path, const ReplayFile& file) {
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary | std::ios::trunc) << file.Bytes();
}

}  // namespace

std::string ReplayFile::Bytes() const {
    std::string bytes = header;
    for (const ReplayPair& pair : pairs) {
        bytes += pair.question + lineEnd + pair.answer + lineEnd;
    }
    return bytes + tail;
}

std::vector<ScriptKey> ReplayFile::Keys(std::size_t pair, Typing typing) const {
    if (pair >= pairs.size()) {
        return {};
    }
    const ReplayPair& p = pairs[pair];
    if (typing == Typing::Kana) {
        return KanaKeys(p.kanaKeys);
    }
    const std::string& text = typing == Typing::Romaji && !p.romaji.empty() ? p.romaji : p.answer;
    std::vector<ScriptKey> keys;
    for (const char c : text) {
        keys.push_back(typing == Typing::UsLayout ? UsLayoutKey(c) : JisKey(c));
    }
    return keys;
}

const ReplayFile& StrictFile() {
    static const ReplayFile file{
        "",
        {
            {"\x93\x8C\x8B\x9E", "toukyou"},
            {"\x90\x56\x95\xB7", "shinbun wo yomu."},
            {[] {
                 std::string line;
                 for (int i = 0; i < 600; ++i) {
                     line += "\x82\xA0";
                 }
                 return line;
             }(),
             "nagai"},
            {"\x96\xE2\x91\xE8", "a\tb"},
            {"Hello", "Hello, World!"},
            {"\x8B\x4C\x8D\x86", "a-b/c:d;e@f?"},
        },
        "\x82\xA0",
    };
    return file;
}

const ReplayFile& LayoutFile() {
    static const ReplayFile file{
        "",
        {
            {"メール", "user@example.com"},
            {"引用", "say \"hi\""},
            {"下線", "snake_case"},
            {"時刻", "12:30; ok."},
        },
    };
    return file;
}

const ReplayFile& RomajiFile() {
    static const ReplayFile file{
        "",
        {
            {"新聞を読む", "shinbun wo yomu", "sinbun wo yomu"},
            {"切手", "kitte", "kixtute"},
            {"抹茶", "matcha", "maccha"},
            {"今日", "kyou", "kilyou"},
            {"東京タワー", "Tokyo tower"},
            {"本", "hon", "honn"},
            {"先輩", "senpai", "sennpai"},
        },
        "",
        "\n",
    };
    return file;
}

const ReplayFile& KanaFile() {
    static const ReplayFile file{
        "",
        {
            {"今日は学校。", "kyou ha gakkou.", "", "G+94FT@+ZB4+."},
            {"犬", "inu", "", "E1"},
            {"パン", "pan", "", "F[Y"},
            {"猫", "neko", "", ",B"},
            {"東京", "toukyou", "", "S4G+94"},
            {"二〇二四年", "2024 nen"},
            {"切手", "kitte", "", "G+ZW"},
        },
    };
    return file;
}

const ReplayFile& OrderedLesson() {
    static const ReplayFile file{
        "# title: ホームポジション\n# accuracy: 90\n# kpm: 60\n# questions: 5\n# order: file\n",
        {{"asdf", "asdf"}, {"jkl;", "jkl;"}, {"fj dk", "fj dk"}},
        "",
        "\n",
    };
    return file;
}

const ReplayFile& KanaLesson() {
    static const ReplayFile file{
        "# title: かなの練習\n# questions: 6\n# order: random\n",
        {
            {"犬", "inu", "", "E1"},
            {"東京二〇二四", "Tokyo 2024"},
            {"猫", "neko", "", ",B"},
            {"パン", "pan", "", "F[Y"},
        },
        "",
        "\n",
    };
    return file;
}

const ReplayFile& OwnLesson() {
    static const ReplayFile file{
        "# title: 自分の練習\n# description: 地名\n# accuracy: 80\n# kpm: 2000\n# order: random\n",
        {{"大阪", "oosaka"}, {"京都", "kyouto"}, {"未入力", "\tx"}, {"名古屋", "nagoya"}},
        "",
        "\n",
    };
    return file;
}

void WriteLessons(const std::filesystem::path& installed, const std::filesystem::path& data) {
    WriteFile(installed / kOrderedLessonName, OrderedLesson());
    WriteFile(installed / kKanaLessonName, KanaLesson());
    WriteFile(data / kOwnLessonName, OwnLesson());
}
