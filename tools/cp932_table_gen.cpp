// Writes engine/base/cp932_table.inc, the code page 932 tables of engine/base/cp932.cpp, from
// glibc's iconv "CP932". The table is checked in so that the program and the engine's tests need no
// iconv at run time; tests/codec fails when it no longer matches what this program writes.
//
// To regenerate, on a glibc system:
//   cmake --build build --target cp932_table_gen
//   build/cp932_table_gen engine/base/cp932_table.inc
// or `cmake --build build --target cp932_table_update`, which does both.
#include <iconv.h>

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace {

// The layout the codec indexes: lead rows 81-9F then E0-FC, each holding the trails 40-FC.
constexpr int kFirstTrail = 0x40;
constexpr int kLastTrail = 0xFC;
constexpr int kTrailCount = kLastTrail - kFirstTrail + 1;
constexpr int kLeadRows = (0x9F - 0x81 + 1) + (0xFC - 0xE0 + 1);

bool IsLead(int byte) {
    return (byte >= 0x81 && byte <= 0x9F) || (byte >= 0xE0 && byte <= 0xFC);
}

// One iconv descriptor, reset before every conversion so that each call sees only its input.
class Converter {
  public:
    Converter(const char* to, const char* from) : m_cd(iconv_open(to, from)) {}
    ~Converter() {
        if (Ok()) {
            iconv_close(m_cd);
        }
    }
    // Owns the descriptor.
    Converter(const Converter&) = delete;
    Converter& operator=(const Converter&) = delete;

    bool Ok() const { return m_cd != reinterpret_cast<iconv_t>(-1); }

    // The whole input converted, or nothing when iconv refuses any of it.
    std::optional<std::string> Convert(const std::string& input) {
        iconv(m_cd, nullptr, nullptr, nullptr, nullptr);
        std::string output(16, '\0');
        char* in = const_cast<char*>(input.data());
        size_t inLeft = input.size();
        char* out = output.data();
        size_t outLeft = output.size();
        if (iconv(m_cd, &in, &inLeft, &out, &outLeft) == static_cast<size_t>(-1) || inLeft != 0 ||
            iconv(m_cd, nullptr, nullptr, &out, &outLeft) == static_cast<size_t>(-1)) {
            return std::nullopt;
        }
        output.resize(output.size() - outLeft);
        return output;
    }

  private:
    iconv_t m_cd;
};

std::string Utf16Le(char16_t unit) {
    return {static_cast<char>(unit & 0xFF), static_cast<char>(unit >> 8)};
}

// The single UTF-16 unit that iconv decodes bytes to, or nothing.
std::optional<char16_t> DecodeOne(Converter& decoder, const std::string& bytes) {
    const std::optional<std::string> out = decoder.Convert(bytes);
    if (!out || out->size() != 2) {
        return std::nullopt;
    }
    return static_cast<char16_t>(static_cast<unsigned char>((*out)[0]) |
                                 static_cast<unsigned char>((*out)[1]) << 8);
}

std::string Hex(unsigned value, int digits) {
    char text[16];
    std::snprintf(text, sizeof text, "0x%0*X", digits, value);
    return text;
}

// The codec decodes single bytes by rule rather than by table, so iconv has to agree with it.
bool CheckSingleBytes(Converter& decoder) {
    for (int byte = 0; byte < 0x100; ++byte) {
        const std::optional<char16_t> unit = DecodeOne(decoder, std::string(1, char(byte)));
        std::optional<char16_t> expected;
        if (byte < 0x80) {
            expected = char16_t(byte);
        } else if (byte >= 0xA1 && byte <= 0xDF) {
            expected = char16_t(0xFF61 + byte - 0xA1);
        } else {
            continue;
        }
        if (unit != expected) {
            std::cerr << "iconv decodes byte " << Hex(byte, 2) << " unexpectedly\n";
            return false;
        }
    }
    return true;
}

bool WritePairTable(Converter& decoder, std::ostream& out) {
    out << "// Pairs: lead rows 81-9F then E0-FC, each of the trails 40-FC; 0 where unmapped.\n"
        << "constexpr char16_t kCp932PairTable[" << kLeadRows << " * " << kTrailCount << "] = {\n";
    for (int lead = 0x81; lead <= 0xFC; ++lead) {
        if (!IsLead(lead)) {
            continue;
        }
        for (int trail = 0; trail < 0x100; ++trail) {
            const std::optional<char16_t> unit =
                DecodeOne(decoder, {static_cast<char>(lead), static_cast<char>(trail)});
            if (unit && (trail < kFirstTrail || trail > kLastTrail || *unit == 0)) {
                std::cerr << "pair " << Hex(lead, 2) << " " << Hex(trail, 2)
                          << " does not fit the table\n";
                return false;
            }
            if (trail < kFirstTrail || trail > kLastTrail) {
                continue;
            }
            if ((trail - kFirstTrail) % 8 == 0) {
                char label[16];
                std::snprintf(label, sizeof label, "    /* %02X%02X */", lead, trail);
                out << label;
            }
            out << " " << Hex(unit.value_or(0), 4) << ",";
            if ((trail - kFirstTrail) % 8 == 7 || trail == kLastTrail) {
                out << "\n";
            }
        }
    }
    out << "};\n";
    return true;
}

bool WriteCodeTable(Converter& encoder, std::ostream& out) {
    for (char16_t unit = 0; unit < 0x80; ++unit) {
        if (encoder.Convert(Utf16Le(unit)) != std::string(1, static_cast<char>(unit))) {
            std::cerr << "iconv does not encode ASCII " << Hex(unit, 2) << " as itself\n";
            return false;
        }
    }
    out << "\n// Characters from U+0080 up, by code point, with their bytes (below 0x100: one "
           "byte).\n"
        << "constexpr Cp932Code kCp932CodeTable[] = {\n";
    int column = 0;
    for (unsigned unit = 0x80; unit < 0x10000; ++unit) {
        if (unit >= 0xD800 && unit <= 0xDFFF) {
            continue;
        }
        const std::optional<std::string> bytes = encoder.Convert(Utf16Le(char16_t(unit)));
        if (!bytes) {
            continue;
        }
        unsigned code = 0;
        for (const char byte : *bytes) {
            code = code << 8 | static_cast<unsigned char>(byte);
        }
        if (bytes->empty() || bytes->size() > 2 || (bytes->size() == 2 && code < 0x100)) {
            std::cerr << "U+" << Hex(unit, 4) << " encodes to an unexpected length\n";
            return false;
        }
        out << (column == 0 ? "   " : "") << " {" << Hex(unit, 4) << ", " << Hex(code, 4) << "},";
        if (++column == 5) {
            out << "\n";
            column = 0;
        }
    }
    out << (column == 0 ? "" : "\n") << "};\n";
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: cp932_table_gen <output.inc>\n";
        return 2;
    }
    Converter decoder("UTF-16LE", "CP932");
    Converter encoder("CP932", "UTF-16LE");
    if (!decoder.Ok() || !encoder.Ok()) {
        std::cerr << "iconv has no CP932 converter\n";
        return 1;
    }
    std::ostringstream table;
    table << "// Code page 932 tables of engine/base/cp932.cpp, written by tools/cp932_table_gen"
             " from\n// glibc's iconv \"CP932\". Do not edit: regenerate as that program's top"
             " comment says.\n\n";
    if (!CheckSingleBytes(decoder) || !WritePairTable(decoder, table) ||
        !WriteCodeTable(encoder, table)) {
        return 1;
    }
    std::ofstream file(argv[1], std::ios::binary);
    file << table.str();
    file.close();
    if (!file) {
        std::cerr << "cannot write " << argv[1] << "\n";
        return 1;
    }
    return 0;
}
