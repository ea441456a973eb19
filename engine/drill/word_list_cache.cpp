#include "engine/drill/word_list_cache.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdint>

namespace {

// Raised whenever the words a build makes from the same sources change, as well as the layout,
// so that a list kept by an older build is made again.
constexpr std::string_view kFormatLine = "wendrake drill words 1\n";
constexpr std::string_view kChecksumField = "checksum\t";
constexpr std::size_t kChecksumDigits = 16;
constexpr std::size_t kWordFields = 5;

// FNV-1a: a torn or altered file is caught; nobody forges a cache.
std::uint64_t Checksum(std::string_view bytes) {
    std::uint64_t hash = 0xcbf29ce484222325ULL;
    for (const char byte : bytes) {
        hash = (hash ^ static_cast<unsigned char>(byte)) * 0x100000001b3ULL;
    }
    return hash;
}

std::string ChecksumText(std::string_view body) {
    std::array<char, kChecksumDigits> digits;
    digits.fill('0');
    const std::uint64_t sum = Checksum(body);
    char text[kChecksumDigits];
    const auto end = std::to_chars(text, text + kChecksumDigits, sum, 16).ptr;
    const auto length = static_cast<std::size_t>(end - text);
    std::copy(text, end, digits.end() - static_cast<std::ptrdiff_t>(length));
    return std::string(digits.data(), digits.size());
}

std::string Header(const std::vector<WordListSource>& sources) {
    std::string header(kFormatLine);
    for (const WordListSource& source : sources) {
        header += "source\t" + std::to_string(source.stamp.size) + '\t' +
                  std::to_string(source.stamp.modifiedNs) + '\t' +
                  std::to_string(source.path.size()) + '\t' + source.path + '\n';
    }
    return header;
}

// Cuts off the text up to the next tab or the end.
std::string_view NextField(std::string_view& line) {
    const std::size_t tab = line.find('\t');
    const std::string_view field = line.substr(0, tab);
    line.remove_prefix(tab == std::string_view::npos ? line.size() : tab + 1);
    return field;
}

template <typename Integer>
bool ParseInteger(std::string_view text, Integer& value) {
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size() && !text.empty();
}

// Reads a line "name\tnumber\n" off the front of rest.
template <typename Integer>
bool ParseCount(std::string_view& rest, std::string_view name, Integer& value) {
    const std::size_t end = rest.find('\n');
    if (end == std::string_view::npos) {
        return false;
    }
    std::string_view line = rest.substr(0, end);
    rest.remove_prefix(end + 1);
    return NextField(line) == name && ParseInteger(line, value);
}

bool ParseWord(std::string_view line, DrillWord& word) {
    std::array<std::string_view, kWordFields> fields;
    for (std::size_t i = 0; i < kWordFields; ++i) {
        if (line.empty() && i + 1 < kWordFields) {
            return false;
        }
        fields[i] = NextField(line);
    }
    int grade = 0;
    if (!line.empty() || !ParseInteger(fields[0], grade) || grade < 0 || grade > 8 ||
        fields[1].empty() || fields[2].empty() || fields[3].empty() || fields[4].empty()) {
        return false;
    }
    word = DrillWord{std::string(fields[1]), std::string(fields[2]), std::string(fields[3]),
                     std::string(fields[4]), static_cast<std::int8_t>(grade)};
    return true;
}

}  // namespace

std::string EncodeWordListCache(const std::vector<WordListSource>& sources,
                                const CachedWordList& list) {
    std::string bytes = Header(sources) + "undecodable\t" + std::to_string(list.undecodable) +
                        "\nwords\t" + std::to_string(list.words.size()) + '\n';
    for (const DrillWord& word : list.words) {
        bytes += std::to_string(word.grade) + '\t' + word.written + '\t' + word.reading + '\t' +
                 word.romaji + '\t' + word.kanaKeys + '\n';
    }
    bytes += std::string(kChecksumField) + ChecksumText(bytes) + '\n';
    return bytes;
}

std::optional<CachedWordList> DecodeWordListCache(std::string_view bytes,
                                                  const std::vector<WordListSource>& sources) {
    const std::size_t trailer = kChecksumField.size() + kChecksumDigits + 1;
    if (bytes.size() < trailer || bytes.back() != '\n') {
        return std::nullopt;
    }
    const std::string_view body = bytes.substr(0, bytes.size() - trailer);
    if (bytes.substr(body.size(), kChecksumField.size()) != kChecksumField ||
        bytes.substr(body.size() + kChecksumField.size(), kChecksumDigits) != ChecksumText(body)) {
        return std::nullopt;
    }
    const std::string header = Header(sources);
    if (!body.starts_with(header)) {
        return std::nullopt;
    }
    std::string_view rest = body.substr(header.size());
    CachedWordList list;
    std::size_t wordCount = 0;
    if (!ParseCount(rest, "undecodable", list.undecodable) ||
        !ParseCount(rest, "words", wordCount)) {
        return std::nullopt;
    }
    // Each word takes a line of at least ten bytes, so a count the bytes cannot hold reserves no
    // more than they can.
    list.words.reserve(std::min(wordCount, rest.size() / 10));
    while (!rest.empty()) {
        const std::size_t end = rest.find('\n');
        if (end == std::string_view::npos) {
            return std::nullopt;
        }
        DrillWord word;
        if (!ParseWord(rest.substr(0, end), word)) {
            return std::nullopt;
        }
        list.words.push_back(std::move(word));
        rest.remove_prefix(end + 1);
    }
    if (list.words.size() != wordCount) {
        return std::nullopt;
    }
    return list;
}
