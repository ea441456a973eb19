#include "engine/timed/written_characters.h"

#include <algorithm>

std::int32_t WrittenCharacters(std::string_view line, TextEncoding encoding) {
    std::int32_t characters = 0;
    for (std::size_t at = 0; at < line.size(); ++at) {
        const auto byte = static_cast<unsigned char>(line[at]);
        if (encoding == TextEncoding::Utf8) {
            // Continuation bytes belong to the character their lead byte began.
            characters += (byte & 0xC0) != 0x80 ? 1 : 0;
            continue;
        }
        characters += 1;
        if (IsCp932LeadByte(byte) && at + 1 < line.size()) {
            at += 1;
        }
    }
    return characters;
}

std::int32_t TypedShare(std::int32_t characters, std::size_t typed, std::size_t spelling) {
    if (spelling == 0) {
        return 0;
    }
    const std::size_t shown = std::min(typed, spelling);
    return static_cast<std::int32_t>(static_cast<std::uint64_t>(characters) * shown / spelling);
}
