#include "tests/fuzz/fuzz_input.h"

std::uint8_t FuzzInput::TakeByte() {
    if (m_rest.empty()) {
        return 0;
    }
    const auto byte = static_cast<std::uint8_t>(m_rest.front());
    m_rest.remove_prefix(1);
    return byte;
}

std::uint16_t FuzzInput::TakeU16() {
    const std::uint16_t low = TakeByte();
    return static_cast<std::uint16_t>(low | TakeByte() << 8);
}

std::uint32_t FuzzInput::TakeU32() {
    const std::uint32_t low = TakeU16();
    return low | std::uint32_t{TakeU16()} << 16;
}

std::string_view FuzzInput::TakeBytes(std::size_t size) {
    const std::string_view piece = m_rest.substr(0, size);
    m_rest.remove_prefix(piece.size());
    return piece;
}

std::string_view FuzzInput::TakeRest() {
    return TakeBytes(m_rest.size());
}
