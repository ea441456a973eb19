// A lesson file as the class server stores it: judged as the program judges lessons, and its
// text in UTF-8 whatever the file's own encoding, since the server's text is UTF-8.
#pragma once

#include <filesystem>
#include <string>

struct LessonText {
    // Empty when the lesson can be assigned; else why not, for the teacher.
    std::string problem;
    std::string text;
};

LessonText ReadLessonText(const std::filesystem::path& path);
