// The commands of wendrake-class, each given the connection and its words after the command's
// name; each prints what it did or why not and gives the program's exit status.
#pragma once

#include <string>
#include <vector>

#include "engine/class/class_connection.h"

inline constexpr int kExitDone = 0;
inline constexpr int kExitRefused = 1;
inline constexpr int kExitUsage = 2;

using CommandWords = std::vector<std::string>;

int RunInit(CClassConnection& connection, const CommandWords& words);
int RunAddClass(CClassConnection& connection, const CommandWords& words);
int RunAddPupil(CClassConnection& connection, const CommandWords& words);
int RunAddTeacher(CClassConnection& connection, const CommandWords& words);
int RunAssign(CClassConnection& connection, const CommandWords& words);
int RunReport(CClassConnection& connection, const CommandWords& words);

// The message for an error of the server, in the tool's words, with the server's own after it.
std::string ErrorText(const ClassError& error);
