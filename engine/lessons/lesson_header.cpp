#include "engine/lessons/lesson_header.h"

#include <charconv>
#include <optional>
#include <string_view>

namespace {

std::string_view Trim(std::string_view text) {
    const std::size_t first = text.find_first_not_of(" \t\r");
    if (first == std::string_view::npos) {
        return {};
    }
    return text.substr(first, text.find_last_not_of(" \t\r") - first + 1);
}

std::string Lower(std::string_view text) {
    std::string lower(text);
    for (char& c : lower) {
        if (c >= 'A' && c <= 'Z') {
            c = static_cast<char>(c - 'A' + 'a');
        }
    }
    return lower;
}

std::vector<std::string> Words(std::string_view text) {
    std::vector<std::string> words;
    std::size_t start = text.find_first_not_of(" \t");
    while (start != std::string_view::npos) {
        const std::size_t end = text.find_first_of(" \t", start);
        words.emplace_back(text.substr(start, end - start));
        start = text.find_first_not_of(" \t", end);
    }
    return words;
}

// The whole value as a number within the bounds; a trailing % is allowed for the accuracy.
std::optional<double> Number(std::string_view value, double low, double high) {
    double number = 0.0;
    const char* end = value.data() + value.size();
    const auto [stop, error] = std::from_chars(value.data(), end, number);
    if (error != std::errc() || stop != end || !(number >= low && number <= high)) {
        return std::nullopt;
    }
    return number;
}

std::optional<std::int32_t> Count(std::string_view value, std::int32_t low, std::int32_t high) {
    std::int32_t count = 0;
    const char* end = value.data() + value.size();
    const auto [stop, error] = std::from_chars(value.data(), end, count);
    if (error != std::errc() || stop != end || count < low || count > high) {
        return std::nullopt;
    }
    return count;
}

// A day of the calendar written as year-month-day, "2027-01-20".
bool IsDate(std::string_view value) {
    if (value.size() != 10 || value[4] != '-' || value[7] != '-') {
        return false;
    }
    const std::optional<std::int32_t> year = Count(value.substr(0, 4), 1, 9999);
    const std::optional<std::int32_t> month = Count(value.substr(5, 2), 1, 12);
    const std::optional<std::int32_t> day = Count(value.substr(8, 2), 1, 31);
    if (!year || !month || !day) {
        return false;
    }
    const bool leap = (*year % 4 == 0 && *year % 100 != 0) || *year % 400 == 0;
    constexpr std::int32_t kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return *day <= kDays[*month - 1] + (*month == 2 && leap ? 1 : 0);
}

// Applies one known key; false when its value is refused.
bool Apply(LessonHeader& header, const std::string& key, std::string_view value) {
    if (key == "title") {
        header.title = value;
    } else if (key == "description") {
        header.description = value;
    } else if (key == "accuracy") {
        const std::string_view number =
            value.ends_with('%') ? Trim(value.substr(0, value.size() - 1)) : value;
        const std::optional<double> accuracy = Number(number, 1.0, 100.0);
        if (!accuracy) {
            return false;
        }
        header.accuracy = *accuracy;
    } else if (key == "kpm") {
        const std::optional<double> kpm = Number(value, 1.0, kMaxLessonKpm);
        if (!kpm) {
            return false;
        }
        header.kpm = *kpm;
    } else if (key == "questions") {
        const std::optional<std::int32_t> questions = Count(value, 1, kMaxLessonQuestions);
        if (!questions) {
            return false;
        }
        header.questions = *questions;
    } else if (key == "order") {
        const std::string order = Lower(value);
        if (order != "file" && order != "random") {
            return false;
        }
        header.order = order == "file" ? LessonOrder::File : LessonOrder::Random;
    } else if (key == "step") {
        const std::optional<std::int32_t> step = Count(value, 1, kMaxLessonStep);
        if (!step) {
            return false;
        }
        header.step = *step;
    } else if (key == "time") {
        const std::optional<std::int32_t> seconds = Count(value, 1, kMaxLessonSeconds);
        if (!seconds) {
            return false;
        }
        header.timeLimit = *seconds;
    } else if (key == "score") {
        const std::string scoring = Lower(value);
        if (scoring != "kpm" && scoring != "exam") {
            return false;
        }
        header.scoring = scoring == "kpm" ? TimedScoring::Kpm : TimedScoring::Exam;
    } else if (key == "due") {
        if (!IsDate(value)) {
            return false;
        }
        header.due = value;
    } else if (key == "keys") {
        header.keys = Words(value);
    }
    return true;
}

}  // namespace

LessonHeaderRead ReadLessonHeader(const std::vector<std::string>& lines) {
    LessonHeaderRead read;
    // As the file spells it, to be reported if no time comes to give it a meaning.
    std::optional<LessonHeaderIssue> scoring;
    while (read.lines < lines.size() && lines[read.lines].starts_with('#')) {
        const std::string_view body = std::string_view(lines[read.lines]).substr(1);
        read.lines += 1;
        const std::size_t colon = body.find(':');
        if (colon == std::string_view::npos) {
            continue;
        }
        const std::string_view key = Trim(body.substr(0, colon));
        const std::string_view value = Trim(body.substr(colon + 1));
        const std::string known = Lower(key);
        if (!Apply(read.header, known, value)) {
            read.issues.push_back({std::string(key), std::string(value)});
        } else if (known == "score") {
            scoring = LessonHeaderIssue{std::string(key), std::string(value)};
        }
    }
    // A scoring is only for a game on a clock: without a time the lesson is an ordinary one, and
    // the player is told that the score key did nothing.
    if (read.header.timeLimit == 0) {
        if (scoring) {
            read.issues.push_back(*scoring);
        }
        read.header.scoring = TimedScoring::None;
    } else if (read.header.scoring == TimedScoring::None) {
        read.header.scoring = TimedScoring::Kpm;
    }
    return read;
}
