/*
 * Plays scripted games on the typing game with fixed seeds and settings, and boils all that was
 * traced down to one 64-bit hash. A row of kWays joins a seed, settings and a question file with a
 * function that drives the games; ReplayEveryWay runs the rows in turn, a new Replay for each. The
 * drive functions start a game with Space or Practice before they hand Play the file it should be
 * playing. The tracing front end gathers the text, which BehaviourSignature hashes together with
 * the ways' names.
 */
#include "bench/engine/behaviour_signature.h"

#include <cstdio>
#include <memory>
#include <optional>
#include <random>

#include "bench/engine/replay_fixtures.h"
#include "bench/engine/scripted_player.h"
#include "bench/engine/tracing_front_end.h"
#include "engine/base/judging_options.h"
#include "engine/base/key_message.h"
#include "engine/game/typing_game.h"
#include "engine/kana/kana_keys.h"
#include "engine/lessons/lesson_option.h"
#include "tests/support/temp_folder.h"

namespace {

// A player fast and sure enough to pass every lesson, and one too slow for any.
constexpr PlayerPace kSurePace{2, 1, 0, 0};
constexpr PlayerPace kSlowPace{20, 12, 4, 0};

// One game object in a folder of its own with the lessons installed, its random draws from a
// seeded generator, played by a scripted player.
class Replay {
  public:
    // The files are written before the game is constructed, and a null questions leaves the folder
    // without a q.txt. Front end and game refer to each other, so the front end's pointer can only
    // be set once the game exists. The player gets a different seed from the game's generator (1
    // becomes 0x5EEC), so the two don't start from the same number.
    Replay(std::uint32_t seed, std::string_view settings, const ReplayFile* questions)
        : m_random(seed) {
        WriteLessons(paths.lessons, folder.Path());
        if (questions != nullptr) {
            WriteBytes(paths.questions, questions->Bytes());
        }
        WriteBytes(paths.settings, settings);
        // The draws stay below 2^31, as the C library's rand gives them.
        game = std::make_unique<CTypingGame>(
            frontEnd, [this] { return static_cast<std::uint32_t>(m_random() >> 1); }, paths,
            &frontEnd);
        frontEnd.game = game.get();
        game->SetLessonProgress(&frontEnd);
        player.emplace(*game, frontEnd, seed ^ 0x5EEDu);
    }
    // The game's random source reads the generator in place.
    Replay(const Replay&) = delete;
    Replay& operator=(const Replay&) = delete;

    // Like the other actions here, it notes itself before acting, so the trace has the input ahead
    // of what it causes.
    void Space() {
        frontEnd.Note("key Space");
        player->Key({VK_SPACE});
    }
    void Practice(std::string_view weakKeys) {
        frontEnd.Note("practice " + TraceText(weakKeys));
        game->OnPracticeStart(weakKeys);
    }
    // Nothing after the first failure, whose game is left running.
    void Play(const ReplayFile& file, Typing typing, const PlayerPace& pace = {}) {
        // Only Play looks at failure: after a failed game the later Space, Option and Lesson calls
        // still act and still add to the trace.
        if (failure.empty()) {
            failure = player->PlayGame(file, typing, pace);
        }
    }
    void Questions(std::string_view bytes) {
        frontEnd.Note("questions " + TraceText(bytes));
        WriteBytes(paths.questions, bytes);
    }
    // The name goes only into the trace and write alone decides which setting changes, so a caller
    // has to pass a matching pair.
    void Option(const char* name, bool (*write)(const std::filesystem::path&, bool), bool on) {
        frontEnd.Note(std::string("option ") + name + " " + (on ? "on" : "off"));
        write(paths.settings, on);
    }
    void Lesson(std::string_view name) {
        frontEnd.Note("lesson " + TraceText(name));
        WriteCurrentLesson(paths.settings, name);
    }

    // Members are initialised in this order and destroyed in reverse: paths is built from folder,
    // and folder outlives the game and the player.
    TempFolder folder;
    GamePaths paths{folder / "q.txt", folder / "info.ini", folder / "installed"};
    TracingFrontEnd frontEnd;
    std::unique_ptr<CTypingGame> game;
    std::optional<CScriptedPlayer> player;
    std::string failure;

  private:
    std::mt19937 m_random;
};

std::string KanaWeakKeys() {
    return {KanaKeystroke('T', false), KanaKeystroke('Y', false), KanaKeystroke('Z', true)};
}

// Both games run on one game object, so the second starts from whatever the first left behind, in
// memory and in the folder.
void PlayStrict(Replay& replay) {
    replay.Space();
    replay.Play(StrictFile(), Typing::Jis);
    replay.Space();
    replay.Play(StrictFile(), Typing::Jis, kSurePace);
}

void PlayLayout(Replay& replay) {
    replay.Space();
    replay.Play(LayoutFile(), Typing::UsLayout);
}

void PlayRomaji(Replay& replay) {
    replay.Space();
    replay.Play(RomajiFile(), Typing::Romaji);
    replay.Space();
    replay.Play(RomajiFile(), Typing::Romaji, kSurePace);
}

void PlayKana(Replay& replay) {
    replay.Space();
    replay.Play(KanaFile(), Typing::Kana);
    replay.Space();
    replay.Play(KanaFile(), Typing::Kana, kSurePace);
}

// The lesson is chosen by LESSON in the way's settings, not here; that entry and the file given to
// Play must name the same lesson.
void PlayOrderedLesson(Replay& replay) {
    replay.Space();
    replay.Play(OrderedLesson(), Typing::Jis, kSurePace);
    replay.Space();
    replay.Play(OrderedLesson(), Typing::Jis, kSlowPace);
}

void PlayOwnLesson(Replay& replay) {
    replay.Space();
    replay.Play(OwnLesson(), Typing::Jis, kSurePace);
    replay.Space();
    replay.Play(OwnLesson(), Typing::Jis);
}

void PlayKanaLesson(Replay& replay) {
    replay.Space();
    replay.Play(KanaLesson(), Typing::Kana, kSurePace);
    replay.Space();
    replay.Play(KanaLesson(), Typing::Kana, kSlowPace);
}

// Practice takes the question file whatever the current lesson, which the next game plays.
void PlayPractice(Replay& replay) {
    replay.Practice("kt");
    replay.Play(StrictFile(), Typing::Jis);
    replay.Space();
    replay.Play(OrderedLesson(), Typing::Jis);
}

void PlayKanaPractice(Replay& replay) {
    replay.Practice(KanaWeakKeys());
    replay.Play(KanaFile(), Typing::Kana);
    replay.Space();
    replay.Play(KanaFile(), Typing::Kana);
}

// Every start the game turns down, then one it takes, on the same game object.
void PlayRefusedStarts(Replay& replay) {
    // The way's row supplies no question file, so this start finds no q.txt.
    replay.Space();
    // Three lines, so the last has no answer line, and the one answer begins with a tab.
    replay.Questions("\x96\xE2\x91\xE8\r\n\ta\r\n\x96\xE2\x91\xE8\r\n");
    replay.Space();
    replay.Questions("東京\r\nTokyo 2024\r\n");
    replay.Option("KANA", WriteKanaOption, true);
    replay.Space();
    // Off again before the lesson changes, so that the kana option plays no part in the next
    // start.
    replay.Option("KANA", WriteKanaOption, false);
    replay.Lesson("romaji/none.txt");
    replay.Space();
    replay.Lesson("");
    replay.Questions(StrictFile().Bytes());
    replay.Space();
    replay.Play(StrictFile(), Typing::Jis);
}

// One game object through every judge and source in turn, as a player changing the menu's
// options between games would.
void PlayEveryWayInTurn(Replay& replay) {
    // Options pile up from game to game. ROMAJI stays on from the second game to the end, yet the
    // games under KANA are typed as kana; once KANA is off again, the ordered lesson is typed as
    // romaji without ROMAJI being written anew.
    replay.Space();
    replay.Play(KanaFile(), Typing::Jis);
    replay.Option("ROMAJI", WriteRomajiOption, true);
    replay.Space();
    replay.Play(KanaFile(), Typing::Romaji);
    replay.Option("KANA", WriteKanaOption, true);
    replay.Space();
    replay.Play(KanaFile(), Typing::Kana);
    replay.Practice(KanaWeakKeys());
    replay.Play(KanaFile(), Typing::Kana);
    replay.Lesson(kKanaLessonName);
    replay.Space();
    replay.Play(KanaLesson(), Typing::Kana);
    replay.Option("KANA", WriteKanaOption, false);
    replay.Lesson(kOrderedLessonName);
    replay.Space();
    replay.Play(OrderedLesson(), Typing::Romaji);
    replay.Lesson("");
    replay.Practice("sh");
    replay.Play(KanaFile(), Typing::Romaji);
    replay.Space();
    replay.Play(KanaFile(), Typing::Romaji);
}

// questions is a function, not a pointer to a file, so the file is asked for when the way runs and
// not while the table is initialised.
struct Way {
    const char* name;
    std::uint32_t seed;
    const char* settings;
    const ReplayFile* (*questions)();
    void (*play)(Replay&);
};

// Turns a function returning a reference into one returning a pointer, so that a null can stand
// for no file. File must return an object that outlives the call.
template <const ReplayFile& (*File)()>
const ReplayFile* Questions() {
    return &File();
}

const ReplayFile* NoQuestions() {
    return nullptr;
}

constexpr const char* kRankedStrict = "[QUESTION]\r\nMAX_Q=20\r\n";
constexpr const char* kKanaOn = "[OPTION]\r\nKANA=1\r\n";

// The settings of a row have to suit the Typing its play function uses, as ROMAJI=1 does for
// PlayRomaji. Names, seeds and the order of rows all feed the signature, so renaming or moving a
// row changes it even when the game behaves the same.
const Way kWays[] = {
    {"strict", 1, kRankedStrict, Questions<StrictFile>, PlayStrict},
    {"layout", 2, "[QUESTION]\r\nMAX_Q=6\r\n[OPTION]\r\nLAYOUT=1\r\n", Questions<LayoutFile>,
     PlayLayout},
    {"other spellings", 3, "[OPTION]\r\nROMAJI=1\r\n", Questions<RomajiFile>, PlayRomaji},
    {"kana", 4, kKanaOn, Questions<KanaFile>, PlayKana},
    {"lesson in order", 5, "[OPTION]\r\nLESSON=romaji/01.txt\r\n", Questions<StrictFile>,
     PlayOrderedLesson},
    {"lesson at random", 6, "[OPTION]\r\nLESSON=lessons/mine.txt\r\n", Questions<StrictFile>,
     PlayOwnLesson},
    {"kana lesson", 7, "[OPTION]\r\nKANA=1\r\nLESSON=kana/01.txt\r\n", Questions<KanaFile>,
     PlayKanaLesson},
    {"weak-key practice", 8, "[QUESTION]\r\nMAX_Q=20\r\n[OPTION]\r\nLESSON=romaji/01.txt\r\n",
     Questions<StrictFile>, PlayPractice},
    {"kana weak-key practice", 9, kKanaOn, Questions<KanaFile>, PlayKanaPractice},
    {"refused starts", 10, "[QUESTION]\r\nMAX_Q=2\r\n", NoQuestions, PlayRefusedStarts},
    {"every way in turn", 11, "[QUESTION]\r\nMAX_Q=3\r\n", Questions<KanaFile>, PlayEveryWayInTurn},
};

}  // namespace

std::vector<WayReplay> ReplayEveryWay() {
    std::vector<WayReplay> ways;
    for (const Way& way : kWays) {
        Replay replay(way.seed, way.settings, way.questions());
        way.play(replay);
        // Has to come before the trace is moved out below, or the closing record would be missing
        // from the hash.
        replay.frontEnd.Note("at the end " + replay.frontEnd.RecordText());
        ways.push_back({way.name, std::move(replay.frontEnd.trace),
                        std::move(replay.frontEnd.games), replay.failure});
    }
    return ways;
}

// The cast keeps the result independent of whether char is signed: a byte 0x93 sign-extended would
// flip the upper 56 bits of the hash as well. The product wraps modulo 2^64, and empty input gives
// the starting value.
std::uint64_t Fnv1a64(std::string_view bytes) {
    std::uint64_t hash = 0xCBF29CE484222325u;
    for (const char c : bytes) {
        hash ^= static_cast<unsigned char>(c);
        hash *= 0x100000001B3u;
    }
    return hash;
}

// Hashes the same text that the trace option prints for each way. The games and the failure text
// are left out.
std::uint64_t BehaviourSignature(const std::vector<WayReplay>& ways) {
    std::string all;
    for (const WayReplay& way : ways) {
        all += "way " + way.name + "\n" + way.trace;
    }
    return Fnv1a64(all);
}

std::string HexText(std::uint64_t hash) {
    // Sixteen digits and the terminating null; shorter values are padded with zeros, so 0x2A ends
    // in 2a after fourteen zeros.
    char text[17];
    std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(hash));
    return text;
}

int PrintBehaviourSignature(bool verbose, bool trace) {
    const std::vector<WayReplay> ways = ReplayEveryWay();
    int status = 0;
    for (const WayReplay& way : ways) {
        if (trace) {
            std::printf("way %s\n%s", way.name.c_str(), way.trace.c_str());
        }
        if (verbose) {
            // This hash covers the trace without its name line, so renaming a way alters the
            // signature but not this figure.
            std::printf("%s %s\n", HexText(Fnv1a64(way.trace)).c_str(), way.name.c_str());
        }
        // A failure doesn't end the loop: the other ways are still reported and a signature is
        // still printed, but it then covers a replay that stopped early, so the exit status has to
        // be checked too.
        if (!way.failure.empty()) {
            std::fprintf(stderr, "%s: %s\n", way.name.c_str(), way.failure.c_str());
            status = 1;
        }
    }
    std::printf("signature %s\n", HexText(BehaviourSignature(ways)).c_str());
    return status;
}
