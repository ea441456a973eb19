#include "bench/engine/question_file_writer.h"

#include <fstream>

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
