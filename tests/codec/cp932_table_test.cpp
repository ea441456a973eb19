#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace {

std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

// The checked-in table must be exactly what the generator writes from this machine's iconv,
// so that neither a hand edit nor a change of the generator goes unnoticed.
TEST(Cp932Table, CheckedInTableMatchesGenerator) {
    const std::filesystem::path out = std::filesystem::path(testing::TempDir()) /
                                      ("cp932_table_" + std::to_string(::getpid()) + ".inc");
    const std::string command = std::string("\"") + CP932_TABLE_GEN + "\" \"" + out.string() + "\"";
    ASSERT_EQ(std::system(command.c_str()), 0) << command;
    const std::string generated = ReadFile(out);
    std::filesystem::remove(out);
    ASSERT_FALSE(generated.empty());
    EXPECT_TRUE(generated == ReadFile(CP932_TABLE_INC))
        << "engine/base/cp932_table.inc is stale: regenerate it with cp932_table_gen";
}

}  // namespace
