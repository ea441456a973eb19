// Any bytes as info.ini, then a few writes of the keys the system owns, each of a decimal
// integer as the system writes them: the key reads back as written, every other key reads as
// before, and every other line of the file stays as it was.
#include <array>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/profile.h"
#include "tests/fuzz/fuzz_check.h"
#include "tests/fuzz/fuzz_input.h"
#include "tests/fuzz/scratch_folder.h"

namespace {

struct Key {
    std::string_view section;
    std::string_view key;
};
constexpr std::array<Key, 6> kKeys = {{{"QUESTION", "MAX_Q"},
                                       {"SCORE", "NO1"},
                                       {"SCORE", "NO2"},
                                       {"SCORE", "NO3"},
                                       {"SCORE", "NO4"},
                                       {"SCORE", "NO5"}}};

// A default that no written value in these cases takes, so a missing key stays recognisable.
constexpr std::int32_t kMissing = std::numeric_limits<std::int32_t>::min();

std::array<std::int32_t, kKeys.size()> ReadAll(const ProfileText& text) {
    std::array<std::int32_t, kKeys.size()> values{};
    for (std::size_t i = 0; i < kKeys.size(); ++i) {
        values[i] = text.GetInt(kKeys[i].section, kKeys[i].key, kMissing);
    }
    return values;
}

std::vector<std::string> SplitKeepingEnds(std::string_view bytes) {
    std::vector<std::string> lines;
    while (!bytes.empty()) {
        const std::size_t lf = bytes.find('\n');
        const std::size_t length = lf == std::string_view::npos ? bytes.size() : lf + 1;
        lines.emplace_back(bytes.substr(0, length));
        bytes.remove_prefix(length);
    }
    return lines;
}

std::string_view LineEnd(std::string_view line) {
    if (line.ends_with("\r\n")) {
        return "\r\n";
    }
    return line.ends_with('\n') ? "\n" : "";
}

// Between the unchanged lines before and after it, the edit either rewrote one line into the
// key line with that line's own end, or inserted the key line (after its section's line when
// the section was new), giving a last line without a line end its CR LF first.
void CheckOnlyKeyLineChanged(const std::vector<std::string>& before,
                             const std::vector<std::string>& after, const Key& key,
                             std::string_view value) {
    std::size_t head = 0;
    while (head < before.size() && head < after.size() && before[head] == after[head]) {
        ++head;
    }
    std::size_t tail = 0;
    while (tail < before.size() - head && tail < after.size() - head &&
           before[before.size() - 1 - tail] == after[after.size() - 1 - tail]) {
        ++tail;
    }
    const std::vector<std::string> old(before.begin() + head, before.end() - tail);
    std::vector<std::string> made(after.begin() + head, after.end() - tail);
    const std::string keyLine = std::string(key.key) + "=" + std::string(value);
    if (old.empty() && made.empty()) {
        return;
    }
    if (old.size() == 1 && made.size() == 1 && made[0] == keyLine + std::string(LineEnd(old[0]))) {
        return;
    }
    FUZZ_CHECK(old.size() <= 1);
    if (old.size() == 1) {
        FUZZ_CHECK(LineEnd(old[0]).empty());
        FUZZ_CHECK(!made.empty() && made.front() == old[0] + "\r\n");
        made.erase(made.begin());
    }
    std::string header("[");
    header.append(key.section).append("]\r\n");
    FUZZ_CHECK(made.size() == 1 || (made.size() == 2 && made[0] == header));
    FUZZ_CHECK(made.back() == keyLine + "\r\n");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzInput input(data, size);
    struct Edit {
        Key key;
        std::int32_t value;
    };
    std::vector<Edit> edits(input.TakeByte() % 4 + 1);
    for (Edit& edit : edits) {
        edit.key = kKeys[input.TakeByte() % kKeys.size()];
        edit.value = static_cast<std::int32_t>(input.TakeU32());
        if (edit.value == kMissing) {
            edit.value = 0;
        }
    }
    const std::string_view bytes = input.TakeRest();

    ProfileText text(bytes);
    FUZZ_CHECK(text.Serialize() == bytes);
    for (const Edit& edit : edits) {
        const std::string value = std::to_string(edit.value);
        const std::string before = text.Serialize();
        const auto valuesBefore = ReadAll(text);
        text.SetString(edit.key.section, edit.key.key, value);
        const auto valuesAfter = ReadAll(text);
        for (std::size_t i = 0; i < kKeys.size(); ++i) {
            const bool edited =
                kKeys[i].section == edit.key.section && kKeys[i].key == edit.key.key;
            FUZZ_CHECK(valuesAfter[i] == (edited ? edit.value : valuesBefore[i]));
        }
        CheckOnlyKeyLineChanged(SplitKeepingEnds(before), SplitKeepingEnds(text.Serialize()),
                                edit.key, value);
        FUZZ_CHECK(ProfileText(text.Serialize()).Serialize() == text.Serialize());
    }

    // The file functions must store exactly what the text gives: the same edits through them.
    const std::filesystem::path path = ScratchFolder() / "info.ini";
    WriteScratchFile(path, bytes);
    for (const Edit& edit : edits) {
        FUZZ_CHECK(WritePrivateProfileString(edit.key.section, edit.key.key,
                                             std::to_string(edit.value), path));
    }
    FUZZ_CHECK(ReadScratchFile(path) == text.Serialize());
    const Edit& last = edits.back();
    FUZZ_CHECK(GetPrivateProfileInt(last.key.section, last.key.key, kMissing, path) == last.value);
    return 0;
}
