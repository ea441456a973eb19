#include "engine/base/profile.h"

#include <algorithm>
#include <limits>
#include <optional>

#include "engine/base/atomic_file.h"
#include "engine/base/file_calls.h"

namespace {

constexpr std::size_t kNone = std::numeric_limits<std::size_t>::max();
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

std::string_view Trim(std::string_view text) {
    const std::size_t first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos) {
        return {};
    }
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

// Names are ASCII by convention; other bytes (code page 932 among them) must match exactly.
bool SameName(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) {
        return false;
    }
    for (std::size_t i = 0; i < a.size(); ++i) {
        const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; };
        if (lower(a[i]) != lower(b[i])) {
            return false;
        }
    }
    return true;
}

std::string_view LineEnd(std::string_view line) {
    if (line.ends_with("\r\n")) {
        return line.substr(line.size() - 2);
    }
    if (line.ends_with('\n')) {
        return line.substr(line.size() - 1);
    }
    return {};
}

std::string_view Body(std::string_view line, bool first) {
    line.remove_suffix(LineEnd(line).size());
    // Editors that save UTF-8 may put a byte order mark before the first section.
    if (first && line.starts_with(kByteOrderMark)) {
        line.remove_prefix(kByteOrderMark.size());
    }
    return line;
}

bool ParseSection(std::string_view body, std::string_view& name) {
    body = Trim(body);
    if (!body.starts_with('[')) {
        return false;
    }
    body.remove_prefix(1);
    name = Trim(body.substr(0, body.find(']')));
    return true;
}

bool ParseKey(std::string_view body, std::string_view& key, std::string_view& value) {
    body = Trim(body);
    const std::size_t equals = body.find('=');
    if (body.starts_with(';') || equals == std::string_view::npos) {
        return false;
    }
    key = Trim(body.substr(0, equals));
    value = Trim(body.substr(equals + 1));
    return true;
}

std::int32_t LeadingInteger(std::string_view text) {
    std::size_t at = 0;
    bool negative = false;
    if (at < text.size() && (text[at] == '+' || text[at] == '-')) {
        negative = text[at] == '-';
        ++at;
    }
    // One past the largest magnitude is as far as anything needs to count.
    constexpr std::int64_t kCap = std::int64_t{std::numeric_limits<std::int32_t>::max()} + 1;
    std::int64_t magnitude = 0;
    for (; at < text.size() && text[at] >= '0' && text[at] <= '9'; ++at) {
        magnitude = std::min(kCap, magnitude * 10 + (text[at] - '0'));
    }
    const std::int64_t value = negative ? -magnitude : magnitude;
    return static_cast<std::int32_t>(
        std::min<std::int64_t>(value, std::numeric_limits<std::int32_t>::max()));
}

}  // namespace

ProfileText::ProfileText(std::string_view bytes) {
    while (!bytes.empty()) {
        const std::size_t lf = bytes.find('\n');
        const std::size_t length = lf == std::string_view::npos ? bytes.size() : lf + 1;
        m_lines.emplace_back(bytes.substr(0, length));
        bytes.remove_prefix(length);
    }
}

ProfileText::Location ProfileText::Find(std::string_view section, std::string_view key) const {
    Location where;
    bool inSection = false;
    bool inFirstSection = false;
    for (std::size_t i = 0; i < m_lines.size(); ++i) {
        const std::string_view body = Body(m_lines[i], i == 0);
        std::string_view name;
        std::string_view value;
        if (ParseSection(body, name)) {
            inSection = SameName(name, section);
            // A repeated section is searched too, but new keys go to where it first stands.
            inFirstSection = inSection && where.lastOfSection == kNone;
        } else if (inSection && ParseKey(body, name, value) && SameName(name, key)) {
            where.keyLine = i;
            return where;
        }
        // Blank lines after a section belong to the look of the file, not to the section.
        if (inFirstSection && !Trim(body).empty()) {
            where.lastOfSection = i;
        }
    }
    return where;
}

std::int32_t ProfileText::GetInt(std::string_view section, std::string_view key,
                                 std::int32_t defaultValue) const {
    const std::optional<std::string_view> value = Value(section, key);
    return value ? LeadingInteger(*value) : defaultValue;
}

std::string ProfileText::GetString(std::string_view section, std::string_view key) const {
    return std::string(Value(section, key).value_or(std::string_view()));
}

std::optional<std::string_view> ProfileText::Value(std::string_view section,
                                                   std::string_view key) const {
    const Location where = Find(section, key);
    if (where.keyLine == kNone) {
        return std::nullopt;
    }
    std::string_view name;
    std::string_view value;
    ParseKey(Body(m_lines[where.keyLine], where.keyLine == 0), name, value);
    return value;
}

void ProfileText::SetString(std::string_view section, std::string_view key,
                            std::string_view value) {
    const Location where = Find(section, key);
    std::string line(key);
    line += '=';
    line += value;
    if (where.keyLine != kNone) {
        // A key line follows its section's line, so it is never the one with a byte order mark.
        std::string& old = m_lines[where.keyLine];
        line += LineEnd(old);
        old = std::move(line);
        return;
    }
    std::size_t insertAt = where.lastOfSection == kNone ? m_lines.size() : where.lastOfSection + 1;
    // The line before the new ones may be the last of the file, without a line end.
    if (insertAt > 0 && LineEnd(m_lines[insertAt - 1]).empty()) {
        m_lines[insertAt - 1] += "\r\n";
    }
    if (where.lastOfSection == kNone) {
        std::string header("[");
        header += section;
        header += "]\r\n";
        m_lines.insert(m_lines.begin() + static_cast<std::ptrdiff_t>(insertAt), std::move(header));
        ++insertAt;
    }
    line += "\r\n";
    m_lines.insert(m_lines.begin() + static_cast<std::ptrdiff_t>(insertAt), std::move(line));
}

std::string ProfileText::Serialize() const {
    std::string bytes;
    for (const std::string& line : m_lines) {
        bytes += line;
    }
    return bytes;
}

ProfileText ReadPrivateProfile(const std::filesystem::path& path) {
    std::string bytes;
    if (ReadRegularFile(path, kMaxProfileBytes, bytes) != ReadStatus::Ok) {
        return {};
    }
    return ProfileText(bytes);
}

std::int32_t GetPrivateProfileInt(std::string_view section, std::string_view key,
                                  std::int32_t defaultValue, const std::filesystem::path& path) {
    return ReadPrivateProfile(path).GetInt(section, key, defaultValue);
}

bool WritePrivateProfileString(std::string_view section, std::string_view key,
                               std::string_view value, const std::filesystem::path& path) {
    return UpdatePrivateProfile(path, [&](ProfileText& text) {
               text.SetString(section, key, value);
               return true;
           }) == ProfileWrite::Stored;
}

ProfileWrite UpdatePrivateProfile(const std::filesystem::path& path,
                                  const std::function<bool(ProfileText&)>& edit,
                                  std::chrono::milliseconds lockWait) {
    // A folder, a FIFO or a device in the file's place is never replaced, and its lock
    // companion would land beside whatever a link names (a /dev/zero.lock).
    if (IsOtherThanRegularFile(path)) {
        return ProfileWrite::Failed;
    }
    // Without the lock file (a folder where it cannot be made) the edit still goes ahead: it
    // is only unguarded against a second program, which is better than never storing it.
    const FileLock lock(path, lockWait);
    if (lock.Status() == LockStatus::TimedOut) {
        return ProfileWrite::Busy;
    }
    // Every replacement runs under this lock, so a temporary found now belongs to a process
    // that was killed before its rename.
    if (lock.Status() == LockStatus::Locked) {
        RemoveStaleTemporaries(path);
    }
    std::string bytes;
    // Replacing a file that could not be read would throw away everything else it holds.
    if (ReadRegularFile(path, kMaxProfileBytes, bytes) == ReadStatus::Failed) {
        return ProfileWrite::Failed;
    }
    ProfileText text(bytes);
    if (!edit(text)) {
        return ProfileWrite::Declined;
    }
    return ReplaceFileAtomically(path, text.Serialize()) ? ProfileWrite::Stored
                                                         : ProfileWrite::Failed;
}
