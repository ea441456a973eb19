// Where lessons are and how the profile names them. The installed lessons sit in one folder per
// course; the timed courses are listed in either judging's, after its own lessons, and the
// player's own, the files of lessons/ in the data folder, after them. A lesson is named by its path
// under the installed folder ("romaji/01.txt") or, for the player's own, under the data folder
// ("lessons/mine.txt"), so that the name stays right when the installation moves. The lessons
// the class's teacher assigned, which the program fetches into lessons/class/ of the data
// folder, come first and are named "class/week1.txt".
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

enum class LessonCourse { Romaji, Kana };

inline const std::filesystem::path kOwnLessonFolder = "lessons";
// The assigned lessons' folder under the player's own, and the first part of their names.
inline const std::filesystem::path kClassLessonFolder = kOwnLessonFolder / "class";
inline constexpr std::string_view kClassLessonCourse = "class";

struct LessonEntry {
    std::string name;
    std::filesystem::path path;
    bool own = false;
    // One of the class's assigned lessons, which are also the player's own.
    bool assigned = false;
};

// The folders of the installed timed courses, in the order they are listed: tests against the
// clock rather than steps of a course, so either judging offers them, kana input reading their
// romaji answers as it reads any other.
const std::vector<std::string>& TimedCourseFolders();

// The assigned lessons, then the installed lessons of the course, then those of the timed
// courses, then the player's own, each part ordered by file name.
// A folder that is missing or cannot be read adds nothing.
std::vector<LessonEntry> ListLessons(const std::filesystem::path& installed, LessonCourse course,
                                     const std::filesystem::path& own = kOwnLessonFolder);

// The installed lessons of the course alone, without the timed courses, ordered by file name.
std::vector<LessonEntry> ListInstalledLessons(const std::filesystem::path& installed,
                                              LessonCourse course);

// The file a stored name stands for; the player's own lessons and the assigned ones are in the
// data folder. A name IsLessonName refuses stands for no file: the path is empty.
std::filesystem::path LessonPath(const std::string& name, const std::filesystem::path& installed,
                                 const std::filesystem::path& data);

// The folder of the course under the installed lessons.
std::string CourseFolder(LessonCourse course);

// Whether the name is one the lesson window can list and the profile keep: a file of a course
// folder, of a timed course's, of lessons/ or of the assigned lessons, named without a folder of
// its own, without spaces at its ends (the profile drops them) and without control characters (a
// line end would end the profile's line). Anything else, "../../etc/passwd" or an absolute path
// among them, names no lesson.
bool IsLessonName(std::string_view name);
