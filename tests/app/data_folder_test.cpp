// Making the data folder ready: created with its parents for the owner alone, given the sample
// questions only when it has none, and refused when it cannot be a folder.
#include <sys/stat.h>

#include <QString>
#include <filesystem>
#include <optional>

#include <gtest/gtest.h>

#include "app/data_folder.h"
#include "tests/support/temp_folder.h"

namespace {

namespace fs = std::filesystem;

const std::string kSample = "sample\r\nsanpuru\r\n";

struct DataFolderCase {
    const char* name;
    // What the temporary folder holds first, under the names "folder" and "file".
    void (*arrange)(const TempFolder& root);
    const char* folder;
    bool withSample;
    bool ready;
    // The q.txt expected afterwards; nullopt when there must be none.
    std::optional<std::string> questions;
};

void Nothing(const TempFolder&) {}
void FolderWithQuestions(const TempFolder& root) {
    fs::create_directory(root / "folder");
    WriteBytes(root / "folder/q.txt", "mine\r\nmine\r\n");
}
void EmptyFolder(const TempFolder& root) {
    fs::create_directory(root / "folder");
}
void FolderWithBrokenLink(const TempFolder& root) {
    fs::create_directory(root / "folder");
    fs::create_symlink(root / "gone.txt", root / "folder/q.txt");
}
// A link to a folder two levels down: the system takes link/.. as the link target's parent.
void LinkIntoAFolder(const TempFolder& root) {
    fs::create_directories(root / "a/b");
    fs::create_directory_symlink(root / "a/b", root / "link");
}
void RegularFile(const TempFolder& root) {
    WriteBytes(root / "file", "x");
}

unsigned ModeOf(const fs::path& path) {
    struct stat status {};
    return ::stat(path.c_str(), &status) == 0 ? status.st_mode & 07777 : 0;
}

class DataFolderTest : public ::testing::TestWithParam<DataFolderCase> {
  protected:
    TempFolder m_root;
};

}  // namespace

TEST_P(DataFolderTest, PreparesOrRefuses) {
    const DataFolderCase& row = GetParam();
    row.arrange(m_root);
    WriteBytes(m_root / "sample.txt", kSample);
    const fs::path folder = m_root / row.folder;

    const QString error = PrepareDataFolder(
        QString::fromStdString(folder.string()),
        row.withSample ? QString::fromStdString((m_root / "sample.txt").string()) : QString());

    EXPECT_EQ(error.isEmpty(), row.ready) << error.toStdString();
    if (!row.ready) {
        EXPECT_TRUE(error.contains(QString::fromStdString(m_root.Path().string())))
            << error.toStdString();
        return;
    }
    EXPECT_TRUE(fs::is_directory(folder));
    if (row.questions) {
        EXPECT_EQ(ReadBytes(folder / "q.txt"), *row.questions);
    } else {
        EXPECT_FALSE(fs::exists(fs::symlink_status(folder / "q.txt")));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Folders, DataFolderTest,
    ::testing::Values(
        DataFolderCase{"MissingWithParents", Nothing, "a/b/folder", true, true, kSample},
        DataFolderCase{"EmptyFolderIsSeeded", EmptyFolder, "folder", true, true, kSample},
        DataFolderCase{"OwnQuestionsStay", FolderWithQuestions, "folder", true, true,
                       "mine\r\nmine\r\n"},
        DataFolderCase{"WithoutAnInstalledSample", Nothing, "folder", false, true, std::nullopt},
        DataFolderCase{"ParentOfALink", LinkIntoAFolder, "link/../data", true, true, kSample},
        DataFolderCase{"UnderARegularFile", RegularFile, "file/folder", true, false, std::nullopt},
        DataFolderCase{"ARegularFile", RegularFile, "file", true, false, std::nullopt}),
    [](const auto& info) { return std::string(info.param.name); });

// The folder entered is the one made and seeded, found through the link as the system finds it;
// nothing is made where the name would lead if ".." only took away the link's name.
TEST(DataFolderLinkTest, ParentOfALinkIsMadeSeededAndEntered) {
    TempFolder root;
    LinkIntoAFolder(root);
    WriteBytes(root / "sample.txt", kSample);
    const fs::path before = fs::current_path();
    const QString error = EnterDataFolder(QString::fromStdString((root / "link/../data").string()),
                                          QString::fromStdString((root / "sample.txt").string()));
    const fs::path entered = fs::current_path();
    fs::current_path(before);
    ASSERT_TRUE(error.isEmpty()) << error.toStdString();
    EXPECT_EQ(entered, fs::canonical(root / "a/data"));
    EXPECT_EQ(ReadBytes(root / "a/data/q.txt"), kSample);
    EXPECT_FALSE(fs::exists(root / "data"));
}

// A broken link is still the player's q.txt: it is neither replaced nor followed.
TEST(DataFolderLinkTest, BrokenQuestionLinkStays) {
    TempFolder root;
    FolderWithBrokenLink(root);
    WriteBytes(root / "sample.txt", kSample);
    EXPECT_TRUE(PrepareDataFolder(QString::fromStdString((root / "folder").string()),
                                  QString::fromStdString((root / "sample.txt").string()))
                    .isEmpty());
    EXPECT_TRUE(fs::is_symlink(root / "folder/q.txt"));
    EXPECT_FALSE(fs::exists(root / "gone.txt"));
}

// Every folder made is the owner's alone, whatever the umask lets through; a folder that was
// there keeps its mode.
TEST(DataFolderModeTest, NewFoldersAreTheOwnersAlone) {
    TempFolder root;
    fs::create_directory(root / "kept");
    fs::permissions(root / "kept", fs::perms(0755));
    const mode_t previous = ::umask(0);
    const QString error =
        PrepareDataFolder(QString::fromStdString((root / "kept/new/data").string()), QString());
    ::umask(previous);
    ASSERT_TRUE(error.isEmpty()) << error.toStdString();
    EXPECT_EQ(ModeOf(root / "kept/new"), 0700u);
    EXPECT_EQ(ModeOf(root / "kept/new/data"), 0700u);
    EXPECT_EQ(ModeOf(root / "kept"), 0755u);
}
