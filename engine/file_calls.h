// The operating system's file calls that the data files need. This header is the seam for a
// port: each system implements it in a file of its own (file_calls_posix.cpp here), and the
// rest of the engine calls the system only through it.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

// Writes every byte, going on after short writes and interrupted calls; false on an error.
bool WriteAll(int fd, std::string_view bytes);

// Puts what was written on the disk.
bool SyncFile(int fd);

bool CloseFile(int fd);

enum class ReadStatus { Ok, Missing, Failed };

// Appends the whole file to bytes.
ReadStatus ReadWholeFile(const std::filesystem::path& path, std::string& bytes);

// Creates a new file that only its owner can use, open for writing, named prefix followed by
// characters of the system's choice, in folder; -1 when it cannot.
int CreateUniqueFile(const std::filesystem::path& folder, const std::string& prefix,
                     std::filesystem::path& created);

// Gives the open file the permission bits of the file at like, or the usual bits of a data
// file when there is none.
bool CopyPermissionBits(int fd, const std::filesystem::path& like);

// Replaces to by from in one step: every reader sees either the old file or the new one.
bool RenameOver(const std::filesystem::path& from, const std::filesystem::path& to);

// Makes a rename in folder durable where the file system allows it.
void SyncFolder(const std::filesystem::path& folder);

// Opens (creating it when missing) the file at path and takes an exclusive advisory lock on it,
// waiting until it is granted. The descriptor holds the lock until CloseFile; -1 when the file
// cannot be opened or locked.
int LockFile(const std::filesystem::path& path);
