// The operating system's file calls that the data files need, implemented in
// file_calls_posix.cpp. Some files still call the system themselves, for calls of their own
// (pread, flock on a pending file, dlopen, iconv, threads); docs/system_calls.md lists them.
#pragma once

#include <chrono>
#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>

// Writes every byte, going on after short writes and interrupted calls; false on an error.
bool WriteAll(int fd, std::string_view bytes);

// Puts what was written on the disk.
bool SyncFile(int fd);

bool CloseFile(int fd);

enum class ReadStatus { Ok, Missing, Failed };

// Appends the whole file to bytes. Opening never waits: a FIFO, a device, a folder or anything
// else that is not a regular file fails, and so does a file of more than maxBytes bytes, with
// nothing appended.
ReadStatus ReadRegularFile(const std::filesystem::path& path, std::size_t maxBytes,
                           std::string& bytes);

// True when something other than a regular file (following links) stands at path; false for a
// regular file and for nothing at all.
bool IsOtherThanRegularFile(const std::filesystem::path& path);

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

enum class LockStatus { Locked, CannotOpen, TimedOut };

// Opens (creating it when missing) the file at path and takes an exclusive advisory lock on it,
// waiting at most wait for another holder to let go. On Locked, fd holds the lock until
// CloseFile.
LockStatus LockFile(const std::filesystem::path& path, std::chrono::milliseconds wait, int& fd);
