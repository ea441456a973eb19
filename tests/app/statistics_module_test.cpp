// The statistics window's module as the program loads it: the real module gives a working
// window, and a missing module, a file that is no library or a library without the entry
// leaves no window and a reason.
#include <QWidget>

#include <gtest/gtest.h>

#include "app/statistics_module.h"
#include "app/statistics_reader.h"
#include "engine/history/history_file_reader.h"
#include "tests/support/temp_folder.h"

namespace {

struct ModuleCase {
    const char* name;
    // Files in the order tried: the folder's own names are made in it, others are used as they
    // are.
    std::vector<std::string> files;
    bool opens;
    const char* reason;
};

class StatisticsModuleTest : public ::testing::TestWithParam<ModuleCase> {
  protected:
    QStringList Files() const {
        QStringList files;
        for (const std::string& file : GetParam().files) {
            files << (file == "junk.so" || file == "missing.so"
                          ? QString::fromStdString((m_folder / file).string())
                          : QString::fromStdString(file));
        }
        return files;
    }

    TempFolder m_folder;
};

TEST_P(StatisticsModuleTest, OpensTheWindowOrSaysWhyNot) {
    WriteBytes(m_folder / "junk.so", "not a library\n");
    CHistoryFileReader history(m_folder / "history.sqlite3");
    CStatisticsReader reader(history);
    QWidget parent;
    CStatisticsModule module(Files());
    QWidget* window = module.NewWindow(reader, &parent);
    if (!GetParam().opens) {
        EXPECT_EQ(window, nullptr);
        EXPECT_TRUE(module.ErrorText().contains(QString::fromUtf8(GetParam().reason)))
            << module.ErrorText().toStdString();
        return;
    }
    ASSERT_NE(window, nullptr) << module.ErrorText().toStdString();
    EXPECT_EQ(window->parent(), &parent);
    EXPECT_STREQ(window->metaObject()->className(), "CStatisticsWnd");
    module.Refresh(*window);
    EXPECT_EQ(module.NewWindow(reader, &parent)->parent(), &parent) << "a second window";
}

INSTANTIATE_TEST_SUITE_P(
    Files, StatisticsModuleTest,
    ::testing::Values(
        ModuleCase{"TheModule", {STATISTICS_MODULE_FILE}, true, ""},
        ModuleCase{"AfterMissingFiles", {"missing.so", STATISTICS_MODULE_FILE}, true, ""},
        ModuleCase{"NoneOfTheFiles", {"missing.so"}, false, "wendrake_statistics.so"},
        ModuleCase{"NotALibrary", {"junk.so", STATISTICS_MODULE_FILE}, false, "junk.so"},
        ModuleCase{"NoEntry", {QT_CORE_FILE}, false, "WendrakeStatisticsModuleEntry"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(StatisticsModuleFiles, InstalledFolderFirstThenTheBuildFolders) {
    const QStringList files = StatisticsModuleFiles(QStringLiteral("/opt/w/games"));
    ASSERT_EQ(files.size(), 2);
    EXPECT_TRUE(files[0].startsWith(QStringLiteral("/opt/w/games/")));
    EXPECT_TRUE(files[0].endsWith(QStringLiteral("/wendrake_statistics.so")));
    EXPECT_EQ(files[1], QStringLiteral("/opt/w/games/lib/wendrake_statistics.so"));
}

}  // namespace
