// The command line of the real program, run as a child process in an empty folder.
#include <sys/stat.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

struct CommandLineCase {
    const char* name;
    QStringList arguments;
    int status;
    const char* stdoutHas;
    const char* stderrHas;
    // Options that end the program before any window is made must work without a display.
    bool needsDisplay;
};

class CommandLineTest : public ::testing::TestWithParam<CommandLineCase> {
  protected:
    void SetUp() override {
        ASSERT_TRUE(m_dir.isValid());
        // A FIFO without a writer: opening it for reading the ordinary way waits for ever.
        ASSERT_EQ(::mkfifo(QFile::encodeName(m_dir.filePath(QStringLiteral("fifo"))), 0600), 0);
    }

    void Start(const QStringList& arguments, bool needsDisplay = true) {
        m_process.setWorkingDirectory(m_dir.path());
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.remove(QStringLiteral("DISPLAY"));
        environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
        environment.remove(QStringLiteral("QT_QPA_PLATFORM"));
        if (needsDisplay) {
            environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        }
        m_process.setProcessEnvironment(environment);
        m_process.start(QStringLiteral(WENDRAKE_BINARY), arguments);
        ASSERT_TRUE(m_process.waitForStarted(30000));
    }

    QTemporaryDir m_dir;
    QProcess m_process;
};

}  // namespace

// A program that opened its window would not end by itself, so ending is also the proof that
// no window came up.
TEST_P(CommandLineTest, EndsAtOnceWithItsStatusAndMessage) {
    const CommandLineCase& row = GetParam();
    Start(row.arguments, row.needsDisplay);
    ASSERT_TRUE(m_process.waitForFinished(60000));
    EXPECT_EQ(m_process.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(m_process.exitCode(), row.status);
    const QString out = QString::fromLocal8Bit(m_process.readAllStandardOutput());
    const QString err = QString::fromLocal8Bit(m_process.readAllStandardError());
    EXPECT_TRUE(out.contains(QString::fromUtf8(row.stdoutHas))) << out.toStdString();
    EXPECT_TRUE(err.contains(QString::fromUtf8(row.stderrHas))) << err.toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Arguments, CommandLineTest,
    ::testing::Values(
        CommandLineCase{"Version", {QStringLiteral("--version")}, 0, "1.0.0.1", "", false},
        CommandLineCase{"Help", {QStringLiteral("--help")}, 0, "--version", "", false},
        CommandLineCase{"UnknownOption", {QStringLiteral("--bogus")}, 1, "", "bogus", false},
        CommandLineCase{"MissingFile", {QStringLiteral("missing.txt")}, 1, "", "missing.txt", true},
        CommandLineCase{"Folder", {QStringLiteral(".")}, 1, "", "cannot open", true},
        CommandLineCase{"TwoFiles", {QStringLiteral("a"), QStringLiteral("b")}, 1, "", "", true},
        CommandLineCase{"Fifo", {QStringLiteral("fifo")}, 1, "", "not a regular file", true},
        CommandLineCase{"Device", {QStringLiteral("/dev/null")}, 1, "", "not a regular file", true},
        CommandLineCase{
            "HelpNamesTheDataFolder", {QStringLiteral("--help")}, 0, "--data-dir <DIR>", "", false},
        CommandLineCase{
            "DataFolderWithoutItsName", {QStringLiteral("--data-dir")}, 1, "", "data-dir", false},
        CommandLineCase{
            "QtStyleBeforeOurs",
            {QStringLiteral("-style"), QStringLiteral("fusion"), QStringLiteral("--version")},
            0,
            "1.0.0.1",
            "",
            false},
        CommandLineCase{"QtStyleWithEquals",
                        {QStringLiteral("-style=fusion"), QStringLiteral("--version")},
                        0,
                        "1.0.0.1",
                        "",
                        false},
        CommandLineCase{
            "QtDisplayAndGeometry",
            {QStringLiteral("-display"), QStringLiteral(":99"), QStringLiteral("--geometry"),
             QStringLiteral("800x370+0+0"), QStringLiteral("--help")},
            0,
            "--data-dir",
            "",
            false},
        CommandLineCase{"QtOptionThenAMissingFile",
                        {QStringLiteral("-platform"), QStringLiteral("offscreen"),
                         QStringLiteral("missing.txt")},
                        1,
                        "",
                        "missing.txt",
                        false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(CommandLineTest, ReadableFileOpensTheWindow) {
    const QString document = m_dir.filePath(QStringLiteral("doc.txt"));
    {
        QFile file(document);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    Start({document});
    EXPECT_FALSE(m_process.waitForFinished(2000));
    EXPECT_EQ(m_process.state(), QProcess::Running);
    m_process.kill();
    m_process.waitForFinished(30000);
}

// The platform comes from the command line alone here, as a player would give it.
TEST_F(CommandLineTest, QtPlatformOptionOpensTheWindow) {
    Start({QStringLiteral("-platform"), QStringLiteral("offscreen")}, false);
    EXPECT_FALSE(m_process.waitForFinished(2000)) << m_process.readAllStandardError().toStdString();
    EXPECT_EQ(m_process.state(), QProcess::Running);
    m_process.kill();
    m_process.waitForFinished(30000);
}

// A relative data folder is taken from the folder the program was started in; that folder gets
// nothing but the new folder, made for the owner alone, down to its parents.
TEST_F(CommandLineTest, DataFolderIsCreatedWithItsParents) {
    Start({QStringLiteral("--data-dir"), QStringLiteral("player/data")});
    const QString data = m_dir.filePath(QStringLiteral("player/data"));
    for (int waited = 0; waited < 300 && !QFileInfo(data).isDir(); ++waited) {
        m_process.waitForFinished(100);
    }
    EXPECT_EQ(m_process.state(), QProcess::Running)
        << m_process.readAllStandardError().toStdString();
    m_process.kill();
    m_process.waitForFinished(30000);
    for (const QString& folder : {data, m_dir.filePath(QStringLiteral("player"))}) {
        struct stat status {};
        ASSERT_EQ(::stat(QFile::encodeName(folder), &status), 0) << folder.toStdString();
        EXPECT_EQ(status.st_mode & 07777, 0700u) << folder.toStdString();
    }
    EXPECT_EQ(QDir(m_dir.path()).entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot),
              QStringList({QStringLiteral("fifo"), QStringLiteral("player")}));
}

// A program run in its build folder has no installed sample, and seeds a new data folder with
// the one of its source tree, so that the first Space finds questions.
TEST_F(CommandLineTest, DataFolderOfABuiltProgramGetsTheSourceSample) {
    Start({QStringLiteral("--data-dir"), QStringLiteral("data")});
    const QString questions = m_dir.filePath(QStringLiteral("data/q.txt"));
    for (int waited = 0; waited < 300 && !QFileInfo(questions).isFile(); ++waited) {
        m_process.waitForFinished(100);
    }
    m_process.kill();
    m_process.waitForFinished(30000);
    QFile sample(QStringLiteral(SAMPLE_QUESTIONS_PATH));
    QFile seeded(questions);
    ASSERT_TRUE(sample.open(QIODevice::ReadOnly));
    ASSERT_TRUE(seeded.open(QIODevice::ReadOnly)) << questions.toStdString();
    EXPECT_EQ(seeded.readAll(), sample.readAll());
}
