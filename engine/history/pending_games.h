// The games of this and earlier runs that the history does not hold yet, one file a game in
// history-pending/ beside it, so that a game survives the program's end, a kill included,
// until a writer has stored it.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "engine/history/pending_game_format.h"

inline constexpr char kPendingFolderName[] = "history-pending";
// Where a pending file that cannot be read as a game is moved, inside the pending folder.
inline constexpr char kSetAsideFolderName[] = "damaged";

// A pending file held open under an exclusive lock: while its writer lives, no other copy of
// the program takes the game over, and a writer's end, a kill included, lets it go.
struct HeldPendingGame {
    PendingGame pending;
    int fd = -1;
};

// What a start-up finds in the pending folder.
struct FoundPendingGames {
    // Oldest first; those another running copy holds are left to it.
    std::vector<HeldPendingGame> games;
    // Where each damaged file now lies.
    std::vector<std::filesystem::path> setAside;
    // True when games were left for a later Load, beyond the most one takes.
    bool bMore = false;
};

class CPendingGames {
  public:
    explicit CPendingGames(std::filesystem::path folder);

    const std::filesystem::path& Folder() const { return m_folder; }
    std::filesystem::path FileOf(std::string_view recordId) const;

    // A new record id, 32 hexadecimal digits from the system's random source.
    static std::string NewRecordId();

    // Writes the game whole under a temporary name, locks it and renames it to its own, so
    // that a reader finds the whole game or none. It is not synced here: what a kill needs is
    // on the system once the write returns. Returns the held file, or -1 when the game could
    // not be kept (a full disk, a folder that cannot be written).
    int Keep(const PendingGame& pending) const;
    // Puts the kept file and its name on the disk, so that it survives a power cut too: through
    // the held file, or by its name when it is held no longer.
    void Sync(std::string_view recordId, int fd) const;
    // Removes the file of a stored game, then lets it go.
    void Remove(std::string_view recordId, int fd) const;
    // Lets the file go and leaves it for a later start.
    static void Release(int fd);

    // Every whole pending file no running copy holds, each held from here on; a damaged one is
    // moved aside, never read as a game and never removed. Temporary files older than a minute,
    // left by a kill in the middle of Keep, are removed; younger ones may be another running
    // copy's. At most most games a call, so that a folder of thousands neither fills the memory nor
    // the descriptors.
    FoundPendingGames Load(std::size_t most) const;

  private:
    std::filesystem::path m_folder;
};
