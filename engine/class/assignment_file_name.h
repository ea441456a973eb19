// The file names under lessons/class/ that a class's assigned lessons are kept in. A name comes
// from the teacher, so it may hold anything a text can: it is made into a name of one file of
// that folder, which the profile can keep as the current lesson.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

// Long enough for any lesson's name, short of every file system's limit of 255 bytes with
// room for the suffix that tells two apart and for the atomic write's temporary.
inline constexpr std::size_t kMaxAssignmentFileBytes = 120;

// One file name for each lesson name, in the same order, no two the same. A name that is a
// file name already stays as it is, so that the teacher's report finds the games played from
// it; the others have each separator and control character replaced, leading dots and end
// spaces dropped, are cut to kMaxAssignmentFileBytes and, when taken, get " (2)", " (3)" before
// their extension.
std::vector<std::string> AssignmentFileNames(const std::vector<std::string>& lessons);
