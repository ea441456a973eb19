#include "engine/lessons/lesson_run.h"

#include "engine/lessons/lesson_catalog.h"

void CLessonRun::Load(const std::string& name, const std::filesystem::path& installed,
                      const std::filesystem::path& data) {
    m_name = name;
    m_file = LoadLessonFile(LessonPath(name, installed, data));
    m_nNext = 0;
}

void CLessonRun::Refresh(const std::string& name, const std::filesystem::path& installed,
                         const std::filesystem::path& data) {
    if (name != m_name) {
        Load(name, installed, data);
    }
}

std::int32_t CLessonRun::NextPair(std::uint32_t draw) {
    const std::vector<std::int32_t>& pairs = m_file.typeablePairs;
    if (m_file.header.order == LessonOrder::Random) {
        return pairs[draw % pairs.size()];
    }
    // A game longer than the lesson starts over at its first pair.
    const std::int32_t pair = pairs[m_nNext % pairs.size()];
    m_nNext += 1;
    return pair;
}

LessonOutcome CLessonRun::Outcome(double accuracy, double kpm) const {
    LessonOutcome outcome;
    outcome.title = m_file.header.title;
    outcome.encoding = m_file.encoding;
    outcome.accuracyTarget = m_file.header.accuracy;
    outcome.kpmTarget = m_file.header.kpm;
    outcome.accuracy = accuracy;
    outcome.kpm = kpm;
    outcome.passed = PassesLesson(m_file.header, accuracy, kpm);
    return outcome;
}
