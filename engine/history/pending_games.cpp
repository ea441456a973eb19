#include "engine/history/pending_games.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <random>
#include <system_error>
#include <utility>

#include "engine/base/file_calls.h"

namespace {

constexpr std::string_view kPendingExtension = ".game";

// Far beyond any game: each line is cut to kStoredLineBytes, so this is millions of questions.
constexpr std::size_t kLargestPendingFile = std::size_t{1} << 30;

constexpr auto kStaleTemporaryAge = std::chrono::minutes(1);

bool IsStaleTemporary(const std::filesystem::directory_entry& entry) {
    std::error_code error;
    const auto written = entry.last_write_time(error);
    return !error && std::filesystem::file_time_type::clock::now() - written > kStaleTemporaryAge;
}

}  // namespace

CPendingGames::CPendingGames(std::filesystem::path folder) : m_folder(std::move(folder)) {}

std::filesystem::path CPendingGames::FileOf(std::string_view recordId) const {
    return m_folder / (std::string(recordId) + std::string(kPendingExtension));
}

std::string CPendingGames::NewRecordId() {
    static constexpr char kDigits[] = "0123456789abcdef";
    std::random_device random;
    std::string id;
    for (int word = 0; word < 4; ++word) {
        std::uint32_t bits = random();
        for (int digit = 0; digit < 8; ++digit, bits >>= 4) {
            id += kDigits[bits & 0xf];
        }
    }
    return id;
}

int CPendingGames::Keep(const PendingGame& pending) const {
    std::filesystem::path temporary;
    int fd = CreateUniqueFile(m_folder, pending.recordId + ".", temporary);
    if (fd < 0) {
        std::error_code error;
        std::filesystem::create_directory(m_folder, error);
        std::filesystem::permissions(m_folder, std::filesystem::perms::owner_all, error);
        fd = CreateUniqueFile(m_folder, pending.recordId + ".", temporary);
    }
    if (fd < 0) {
        return -1;
    }
    if (!WriteAll(fd, EncodePendingGame(pending)) || ::flock(fd, LOCK_EX | LOCK_NB) != 0 ||
        !RenameOver(temporary, FileOf(pending.recordId))) {
        CloseFile(fd);
        std::error_code error;
        std::filesystem::remove(temporary, error);
        return -1;
    }
    return fd;
}

void CPendingGames::Sync(std::string_view recordId, int fd) const {
    if (fd >= 0) {
        SyncFile(fd);
    } else if (const int named = ::open(FileOf(recordId).c_str(), O_RDONLY | O_CLOEXEC);
               named >= 0) {
        SyncFile(named);
        CloseFile(named);
    }
    SyncFolder(m_folder);
}

void CPendingGames::Remove(std::string_view recordId, int fd) const {
    std::error_code error;
    std::filesystem::remove(FileOf(recordId), error);
    Release(fd);
}

void CPendingGames::Release(int fd) {
    if (fd >= 0) {
        CloseFile(fd);
    }
}

FoundPendingGames CPendingGames::Load(std::size_t most) const {
    FoundPendingGames found;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(m_folder, error)) {
        const std::filesystem::path& path = entry.path();
        if (found.games.size() == most) {
            found.bMore = true;
            break;
        }
        if (entry.is_directory(error)) {
            continue;
        }
        if (path.extension() != kPendingExtension) {
            if (IsStaleTemporary(entry)) {
                std::filesystem::remove(path, error);
            }
            continue;
        }
        const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK);
        if (fd >= 0 && ::flock(fd, LOCK_EX | LOCK_NB) != 0) {
            ::close(fd);
            continue;
        }
        std::string bytes;
        std::optional<PendingGame> pending;
        // Read by name once locked: the lock is on the file the name still gives, as a writer
        // that stored it meanwhile would have removed it.
        if (fd >= 0 && ReadRegularFile(path, kLargestPendingFile, bytes) == ReadStatus::Ok) {
            pending = DecodePendingGame(bytes);
        }
        // The id inside must be the name's, or two files could claim one game.
        if (pending && FileOf(pending->recordId) == path) {
            found.games.push_back({std::move(*pending), fd});
            continue;
        }
        Release(fd);
        if (!std::filesystem::exists(path, error)) {
            continue;
        }
        const std::filesystem::path aside = m_folder / kSetAsideFolderName / path.filename();
        std::filesystem::create_directory(aside.parent_path(), error);
        if (RenameOver(path, aside)) {
            found.setAside.push_back(aside);
        } else {
            found.setAside.push_back(path);
        }
    }
    std::stable_sort(found.games.begin(), found.games.end(),
                     [](const HeldPendingGame& a, const HeldPendingGame& b) {
                         return a.pending.game.startedAt < b.pending.game.startedAt;
                     });
    return found;
}
