// The fuzzer's bytes taken front to back as the pieces of one test case; once they run out
// every piece reads as zero or empty, so any input is a complete case.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

class FuzzInput {
  public:
    FuzzInput(const std::uint8_t* data, std::size_t size)
        : m_rest(reinterpret_cast<const char*>(data), size) {}

    bool Empty() const { return m_rest.empty(); }
    std::uint8_t TakeByte();
    std::uint16_t TakeU16();
    std::uint32_t TakeU32();
    // At most size bytes: fewer when the input ends first.
    std::string_view TakeBytes(std::size_t size);
    std::string_view TakeRest();

  private:
    std::string_view m_rest;
};
