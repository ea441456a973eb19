// The operating system's file calls that more than one data file needs, on POSIX and Windows.
#pragma once

#include <string_view>

// Writes every byte, going on after short writes and interrupted calls; false on an error.
bool WriteAll(int fd, std::string_view bytes);

// Puts what was written on the disk.
bool SyncFile(int fd);

bool CloseFile(int fd);
