#include "bench/engine/bench_folder.h"

#include <stdlib.h>

#include <fstream>
#include <stdexcept>

BenchFolder::BenchFolder() {
    std::string pattern =
        (std::filesystem::temp_directory_path() / "wendrake-bench-XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr) {
        throw std::runtime_error("cannot make a temporary folder");
    }
    m_path = pattern;
}

BenchFolder::~BenchFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(m_path, ignored);
}

void WriteQuestionFile(const std::filesystem::path& path, std::size_t lines) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    std::string block;
    for (std::size_t i = 0; i < lines; ++i) {
        block += i % 2 == 0 ? "question " : "answer line ";
        block += std::to_string(i / 2);
        block += "\r\n";
        if (block.size() > (1u << 20)) {
            out << block;
            block.clear();
        }
    }
    out << block;
}
