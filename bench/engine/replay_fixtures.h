// The question file and lessons a replay plays, held here rather than read from the installed
// lessons, so that only a change of the game's behaviour changes what a replay sees.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// One key-down as the view hands it to the game.
struct ScriptKey {
    std::uint32_t virtualKey = 0;
    bool shift = false;
    // What the desktop's layout prints on the key; 0 for none.
    char chLayout = 0;
};

// How the player types an answer line: the JIS keys of the file's spelling, the keys of a US
// layout with the characters it prints, the JIS keys of another spelling, or the kana
// keystrokes of its kana line.
enum class Typing { Jis, UsLayout, Romaji, Kana };

struct ReplayPair {
    ReplayPair(std::string question, std::string answer, std::string romaji = {},
               std::string kanaKeys = {})
        : question(std::move(question)),
          answer(std::move(answer)),
          romaji(std::move(romaji)),
          kanaKeys(std::move(kanaKeys)) {}

    std::string question;
    std::string answer;
    // How a player who knows other spellings types the answer; the file's own when empty.
    std::string romaji;
    // The kana keys, a letter or digit by its own key and a mark by the mark it prints
    // (@ [ , . - ^), a leading + for Shift: "T@" types が. Empty when the line reads as no kana.
    std::string kanaKeys;
};

struct ReplayFile {
    ReplayFile(std::string header, std::vector<ReplayPair> pairs, std::string tail = {},
               std::string lineEnd = "\r\n")
        : header(std::move(header)),
          pairs(std::move(pairs)),
          tail(std::move(tail)),
          lineEnd(std::move(lineEnd)) {}

    // The lines before the pairs: a lesson's header.
    std::string header;
    std::vector<ReplayPair> pairs;
    // Bytes after the last pair, such as an unpaired line.
    std::string tail;
    std::string lineEnd;

    std::string Bytes() const;
    // The keys of pair for the typing; empty for a pair with nothing to type that way.
    std::vector<ScriptKey> Keys(std::size_t pair, Typing typing) const;
};

// A code page 932 file of plain and shifted characters, a question longer than the history
// keeps, a pair no key types and an unpaired last line.
const ReplayFile& StrictFile();
// Answers whose symbols a US layout prints on other keys than the JIS tables.
const ReplayFile& LayoutFile();
// UTF-8 answers typed in other spellings than the file's.
const ReplayFile& RomajiFile();
// Answers that read as kana, and one that does not, with their kana keys.
const ReplayFile& KanaFile();
// The installed romaji lesson in file order, the kana lesson at random, and the player's own
// lesson at random with a header value it refuses.
const ReplayFile& OrderedLesson();
const ReplayFile& KanaLesson();
const ReplayFile& OwnLesson();

inline constexpr std::string_view kOrderedLessonName = "romaji/01.txt";
inline constexpr std::string_view kKanaLessonName = "kana/01.txt";
inline constexpr std::string_view kOwnLessonName = "lessons/mine.txt";

// The two installed lessons under installed, one folder a course, and the own lesson under the
// data folder.
void WriteLessons(const std::filesystem::path& installed, const std::filesystem::path& data);
