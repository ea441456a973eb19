// The lesson a game is played from: its header and the order of its questions. The game takes
// the lesson's lines for its own record and asks the run which pair comes next.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/lessons/lesson_file.h"
#include "engine/lessons/lesson_outcome.h"

class CLessonRun {
  public:
    // Reads the named lesson afresh, since the player may have edited it since the last game.
    void Load(const std::string& name, const std::filesystem::path& installed,
              const std::filesystem::path& data);
    // Loads only when the name differs from the one loaded, as the caption needs.
    void Refresh(const std::string& name, const std::filesystem::path& installed,
                 const std::filesystem::path& data);

    const std::string& Name() const { return m_name; }
    // The lines are empty once the game has taken them.
    LessonFile& File() { return m_file; }
    const LessonFile& File() const { return m_file; }

    // The first pair of a game in file order is the lesson's first.
    void Restart() { m_nNext = 0; }
    // The pair number of the next question; draw is used in random order only.
    std::int32_t NextPair(std::uint32_t draw);

    // The figures against the targets; the next lesson is the course's to name.
    LessonOutcome Outcome(double accuracy, double kpm) const;

  private:
    std::string m_name;
    LessonFile m_file;
    std::size_t m_nNext = 0;
};
