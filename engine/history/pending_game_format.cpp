#include "engine/history/pending_game_format.h"

#include <bit>
#include <cstdint>
#include <type_traits>
#include <utility>

namespace {

constexpr std::string_view kMagic = "WDRKGAME";
// A file kept by an older build is read too: one of version 1 has no key times, one of
// version 2 no time limit, one of version 3 no lesson pass.
constexpr std::uint32_t kFirstFormatVersion = 1;
constexpr std::uint32_t kKeyTimesFormatVersion = 2;
constexpr std::uint32_t kTimedFormatVersion = 3;
constexpr std::uint32_t kLessonPassFormatVersion = 4;
constexpr std::uint32_t kFormatVersion = kLessonPassFormatVersion;

// FNV-1a: a torn or altered file is caught; nobody forges a pending file.
std::uint64_t Checksum(std::string_view bytes) {
    std::uint64_t hash = 0xcbf29ce484222325ULL;
    for (const char byte : bytes) {
        hash = (hash ^ static_cast<unsigned char>(byte)) * 0x100000001b3ULL;
    }
    return hash;
}

class CWriter {
  public:
    void Raw(std::string_view bytes) { m_bytes += bytes; }
    template <typename Integer>
    void Int(Integer value) {
        auto bits = static_cast<std::make_unsigned_t<Integer>>(value);
        for (std::size_t i = 0; i < sizeof(Integer); ++i) {
            m_bytes += static_cast<char>(bits & 0xff);
            bits = static_cast<decltype(bits)>(bits >> 8);
        }
    }
    void Float(float value) { Int(std::bit_cast<std::uint32_t>(value)); }
    void Double(double value) { Int(std::bit_cast<std::uint64_t>(value)); }
    void Text(std::string_view text) {
        Int(static_cast<std::uint32_t>(text.size()));
        Raw(text);
    }
    std::string Take() { return std::move(m_bytes); }

  private:
    std::string m_bytes;
};

// Every read checks the bytes left first; after the first failure every read fails.
class CReader {
  public:
    explicit CReader(std::string_view bytes) : m_bytes(bytes) {}
    bool Ok() const { return m_bOk; }
    bool AtEnd() const { return m_bytes.empty(); }
    std::string_view Raw(std::size_t count) {
        if (!m_bOk || count > m_bytes.size()) {
            m_bOk = false;
            return {};
        }
        const std::string_view taken = m_bytes.substr(0, count);
        m_bytes.remove_prefix(count);
        return taken;
    }
    template <typename Integer>
    Integer Int() {
        const std::string_view bytes = Raw(sizeof(Integer));
        std::make_unsigned_t<Integer> bits = 0;
        for (std::size_t i = bytes.size(); i > 0; --i) {
            bits =
                static_cast<decltype(bits)>((bits << 8) | static_cast<unsigned char>(bytes[i - 1]));
        }
        return static_cast<Integer>(bits);
    }
    float Float() { return std::bit_cast<float>(Int<std::uint32_t>()); }
    double Double() { return std::bit_cast<double>(Int<std::uint64_t>()); }
    std::string Text() { return std::string(Raw(Int<std::uint32_t>())); }
    // A count of items of at least itemBytes each, refused when the bytes left cannot hold
    // them, so that a damaged count never asks for a huge allocation.
    std::uint32_t Count(std::size_t itemBytes) {
        const auto count = Int<std::uint32_t>();
        if (count > m_bytes.size() / itemBytes) {
            m_bOk = false;
            return 0;
        }
        return count;
    }
    void Fail() { m_bOk = false; }

  private:
    std::string_view m_bytes;
    bool m_bOk = true;
};

void WriteKeys(CWriter& out, const KeyCounts& keys) {
    std::uint32_t due = 0;
    std::uint32_t confusions = 0;
    for (int code = 0; code < KeyCounts::kDueCodes; ++code) {
        due += keys.due[code] != 0;
        for (int typed = 0; typed < KeyCounts::kTypedCodes; ++typed) {
            confusions += keys.confusions[code][typed] != 0;
        }
    }
    out.Int(due);
    for (int code = 0; code < KeyCounts::kDueCodes; ++code) {
        if (keys.due[code] != 0) {
            out.Int(static_cast<std::uint8_t>(code));
            out.Int(keys.due[code]);
            out.Int(keys.missed[code]);
        }
    }
    out.Int(confusions);
    for (int code = 0; code < KeyCounts::kDueCodes; ++code) {
        for (int typed = 0; typed < KeyCounts::kTypedCodes; ++typed) {
            if (keys.confusions[code][typed] != 0) {
                out.Int(static_cast<std::uint8_t>(code));
                out.Int(static_cast<std::uint8_t>(typed));
                out.Int(keys.confusions[code][typed]);
            }
        }
    }
}

void ReadKeys(CReader& in, KeyCounts& keys) {
    for (std::uint32_t n = in.Count(9); n > 0; --n) {
        const auto code = in.Int<std::uint8_t>();
        keys.due[code] = in.Int<std::int32_t>();
        keys.missed[code] = in.Int<std::int32_t>();
    }
    for (std::uint32_t n = in.Count(6); n > 0; --n) {
        const auto code = in.Int<std::uint8_t>();
        const auto typed = in.Int<std::uint8_t>();
        if (typed >= KeyCounts::kTypedCodes) {
            in.Fail();
            return;
        }
        keys.confusions[code][typed] = in.Int<std::int32_t>();
    }
}

void WriteKeyTimes(CWriter& out, const KeyTimes& times) {
    std::uint32_t timed = 0;
    for (int code = 0; code < KeyCounts::kDueCodes; ++code) {
        timed += times.timed[code] != 0;
    }
    out.Int(timed);
    for (int code = 0; code < KeyCounts::kDueCodes; ++code) {
        if (times.timed[code] != 0) {
            out.Int(static_cast<std::uint8_t>(code));
            out.Int(times.ticks[code]);
            out.Int(times.timed[code]);
            out.Int(times.firstMissed[code]);
        }
    }
}

void ReadKeyTimes(CReader& in, KeyTimes& times) {
    for (std::uint32_t n = in.Count(13); n > 0; --n) {
        const auto code = in.Int<std::uint8_t>();
        times.ticks[code] = in.Int<std::int32_t>();
        times.timed[code] = in.Int<std::int32_t>();
        times.firstMissed[code] = in.Int<std::int32_t>();
    }
}

void WriteTimed(CWriter& out, const TimedResult& timed) {
    out.Int(timed.timeLimit);
    out.Int(static_cast<std::uint8_t>(timed.scoring));
    out.Double(timed.score);
    out.Int(timed.characters);
    out.Int(timed.deduction);
    out.Text(timed.grade);
}

void ReadTimed(CReader& in, TimedResult& timed) {
    timed.timeLimit = in.Int<std::int32_t>();
    const auto scoring = in.Int<std::uint8_t>();
    if (scoring > static_cast<std::uint8_t>(TimedScoring::Exam)) {
        in.Fail();
        return;
    }
    timed.scoring = static_cast<TimedScoring>(scoring);
    timed.score = in.Double();
    timed.characters = in.Int<std::int32_t>();
    timed.deduction = in.Int<std::int32_t>();
    timed.grade = in.Text();
}

}  // namespace

std::string EncodePendingGame(const PendingGame& pending) {
    const FinishedGame& game = pending.game;
    CWriter out;
    out.Raw(kMagic);
    out.Int(kFormatVersion);
    out.Text(pending.recordId);
    out.Text(game.startedAt);
    out.Float(game.seconds);
    out.Int(game.questions);
    out.Int(game.hits);
    out.Int(game.misses);
    out.Float(game.accuracy);
    out.Double(game.kpm);
    out.Int(game.score);
    out.Int(game.grade);
    out.Text(game.mode);
    out.Int(static_cast<std::uint8_t>(game.practice ? 1 : 0));
    out.Text(game.lesson);
    out.Int(static_cast<std::uint8_t>(game.encoding == TextEncoding::Utf8 ? 1 : 0));
    WriteKeys(out, game.keys);
    WriteKeyTimes(out, game.keyTimes);
    out.Int(static_cast<std::uint32_t>(game.questionTimes.size()));
    for (const QuestionTime& time : game.questionTimes) {
        out.Text(time.question);
        out.Text(time.answer);
        out.Float(time.seconds);
        out.Int(time.misses);
    }
    WriteTimed(out, game.timed);
    out.Int(static_cast<std::uint8_t>(game.lessonPassed ? 1 : 0));
    std::string bytes = out.Take();
    CWriter sum;
    sum.Int(Checksum(bytes));
    return bytes + sum.Take();
}

std::optional<PendingGame> DecodePendingGame(std::string_view bytes) {
    constexpr std::size_t kSumBytes = sizeof(std::uint64_t);
    if (bytes.size() < kMagic.size() + kSumBytes) {
        return std::nullopt;
    }
    const std::string_view body = bytes.substr(0, bytes.size() - kSumBytes);
    CReader sum(bytes.substr(body.size()));
    if (sum.Int<std::uint64_t>() != Checksum(body)) {
        return std::nullopt;
    }
    CReader in(body);
    if (in.Raw(kMagic.size()) != kMagic) {
        return std::nullopt;
    }
    const auto version = in.Int<std::uint32_t>();
    if (version < kFirstFormatVersion || version > kFormatVersion) {
        return std::nullopt;
    }
    PendingGame pending;
    FinishedGame& game = pending.game;
    pending.recordId = in.Text();
    game.startedAt = in.Text();
    game.seconds = in.Float();
    game.questions = in.Int<std::int32_t>();
    game.hits = in.Int<std::int32_t>();
    game.misses = in.Int<std::int32_t>();
    game.accuracy = in.Float();
    game.kpm = in.Double();
    game.score = in.Int<std::int32_t>();
    game.grade = in.Int<std::int32_t>();
    game.mode = in.Text();
    game.practice = in.Int<std::uint8_t>() != 0;
    game.lesson = in.Text();
    game.encoding = in.Int<std::uint8_t>() != 0 ? TextEncoding::Utf8 : TextEncoding::Cp932;
    ReadKeys(in, game.keys);
    if (version >= kKeyTimesFormatVersion) {
        ReadKeyTimes(in, game.keyTimes);
    }
    for (std::uint32_t n = in.Count(16); n > 0 && in.Ok(); --n) {
        QuestionTime time;
        time.question = in.Text();
        time.answer = in.Text();
        time.seconds = in.Float();
        time.misses = in.Int<std::int32_t>();
        game.questionTimes.push_back(std::move(time));
    }
    if (version >= kTimedFormatVersion) {
        ReadTimed(in, game.timed);
    }
    if (version >= kLessonPassFormatVersion) {
        game.lessonPassed = in.Int<std::uint8_t>() != 0;
    }
    if (!in.Ok() || !in.AtEnd() || pending.recordId.empty()) {
        return std::nullopt;
    }
    return pending;
}
