// Private-profile (INI) files: sections in brackets, key=value lines. Names match without
// regard to case, with spaces around names and values ignored; every other line of the file
// is kept exactly as it was.
#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The lines of one profile, as read, with the edits made since.
class ProfileText {
  public:
    ProfileText() = default;
    explicit ProfileText(std::string_view bytes);

    // The value's leading optionally signed decimal integer ("12abc" is 12, "abc" is 0);
    // the default when the section or the key is missing. Out-of-range values saturate.
    std::int32_t GetInt(std::string_view section, std::string_view key,
                        std::int32_t defaultValue) const;
    // The value as stored, spaces around it left out; empty when the section or the key is
    // missing.
    std::string GetString(std::string_view section, std::string_view key) const;

    // Sets the key, rewriting its line as KEY=value with the line's own line end, or adding
    // the section at the end and the key at the end of its section, with CR LF, when either is
    // missing.
    void SetString(std::string_view section, std::string_view key, std::string_view value);

    std::string Serialize() const;

  private:
    struct Location {
        std::size_t keyLine = static_cast<std::size_t>(-1);
        // The section's last line that is not blank; none when the section is missing.
        std::size_t lastOfSection = static_cast<std::size_t>(-1);
    };
    Location Find(std::string_view section, std::string_view key) const;
    std::optional<std::string_view> Value(std::string_view section, std::string_view key) const;

    std::vector<std::string> m_lines;  // each with its own line end, if it had one
};

// A settings file is a few hundred bytes; one past this size is not read at all, as if it could
// not be read, so a huge file can neither take the memory nor stall a write.
inline constexpr std::size_t kMaxProfileBytes = std::size_t{4} << 20;
// How long a write waits for another program's lock before it gives up.
inline constexpr std::chrono::milliseconds kProfileLockWait{3000};

// The profile as stored; empty when the file cannot be read (not a regular file, or over
// kMaxProfileBytes), so every key gives its default.
ProfileText ReadPrivateProfile(const std::filesystem::path& path);

std::int32_t GetPrivateProfileInt(std::string_view section, std::string_view key,
                                  std::int32_t defaultValue, const std::filesystem::path& path);

// Sets one key; the file is replaced atomically. Returns false when nothing was changed.
bool WritePrivateProfileString(std::string_view section, std::string_view key,
                               std::string_view value, const std::filesystem::path& path);

enum class ProfileWrite {
    Stored,    // the edit is in the file
    Declined,  // the edit asked for no change
    Failed,    // the file could not be read or replaced
    Busy,      // another program held the lock for all of the wait
};

// Reads, edits and replaces the profile under the profile's advisory lock, so that two
// programs updating it at once lose neither edit. edit returns false to leave the file as it
// is. Only Stored changes the file.
ProfileWrite UpdatePrivateProfile(const std::filesystem::path& path,
                                  const std::function<bool(ProfileText&)>& edit,
                                  std::chrono::milliseconds lockWait = kProfileLockWait);
