#include "app/data_folder.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <utility>

namespace {

QString ErrnoText(int error) {
    return QString::fromLocal8Bit(std::strerror(error));
}

QString PathText(const std::filesystem::path& path) {
    return QString::fromStdString(path.string());
}

// A folder opened for the walk, closed when it goes out of use.
class COpenFolder {
  public:
    explicit COpenFolder(int fd) : m_fd(fd) {}
    ~COpenFolder() {
        if (m_fd >= 0) {
            ::close(m_fd);
        }
    }
    // One descriptor, closed once.
    COpenFolder(const COpenFolder&) = delete;
    COpenFolder& operator=(const COpenFolder&) = delete;
    COpenFolder& operator=(COpenFolder&& other) noexcept {
        std::swap(m_fd, other.m_fd);
        return *this;
    }

    int Fd() const { return m_fd; }

  private:
    int m_fd;
};

// The next folder of the chain inside the one open, made when missing; an existing folder, or
// a link to one, is fine as it is. The name is resolved once, as the system resolves it, and
// ".." is the parent of the folder a link led to.
QString OpenChild(COpenFolder& folder, const std::filesystem::path& part,
                  const std::filesystem::path& shown) {
    if (::mkdirat(folder.Fd(), part.c_str(), 0700) != 0 && errno != EEXIST) {
        return QStringLiteral("%1: %2").arg(PathText(shown), ErrnoText(errno));
    }
    const int child = ::openat(folder.Fd(), part.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (child < 0) {
        const int error = errno;
        return error == ENOTDIR ? QStringLiteral("%1 はフォルダではありません").arg(PathText(shown))
                                : QStringLiteral("%1: %2").arg(PathText(shown), ErrnoText(error));
    }
    folder = COpenFolder(child);
    return {};
}

// QDir::mkpath would give the new folders the umask's mode, readable by every user.
QString OpenFolderChain(const std::filesystem::path& path, COpenFolder& folder) {
    folder =
        COpenFolder(::open(path.is_absolute() ? "/" : ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (folder.Fd() < 0) {
        return QStringLiteral("%1: %2").arg(PathText(path), ErrnoText(errno));
    }
    std::filesystem::path shown = path.root_path();
    for (const std::filesystem::path& part : path.relative_path()) {
        shown /= part;
        if (part.empty()) {
            continue;
        }
        const QString error = OpenChild(folder, part, shown);
        if (!error.isEmpty()) {
            return error;
        }
    }
    return {};
}

// A q.txt of any kind, even a broken link, is the player's and stays.
QString SeedQuestions(const COpenFolder& folder, const QString& sampleQuestions,
                      const std::filesystem::path& shown) {
    struct stat status {};
    if (::fstatat(folder.Fd(), "q.txt", &status, AT_SYMLINK_NOFOLLOW) == 0) {
        return {};
    }
    QFile sample(sampleQuestions);
    if (!sample.open(QIODevice::ReadOnly)) {
        return QStringLiteral("%1: %2").arg(sampleQuestions, sample.errorString());
    }
    const QByteArray bytes = sample.readAll();
    const int fd = ::openat(folder.Fd(), "q.txt", O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (fd < 0) {
        return QStringLiteral("%1: %2").arg(PathText(shown), ErrnoText(errno));
    }
    QFile questions;
    const bool written = questions.open(fd, QIODevice::WriteOnly, QFile::AutoCloseHandle) &&
                         questions.write(bytes) == bytes.size() && questions.flush();
    const QString reason = questions.errorString();
    questions.close();
    if (!written) {
        ::unlinkat(folder.Fd(), "q.txt", 0);
        return QStringLiteral("%1: %2").arg(PathText(shown), reason);
    }
    return {};
}

QString OpenDataFolder(const QString& folder, const QString& sampleQuestions, COpenFolder& opened) {
    const std::filesystem::path path = QFile::encodeName(folder).toStdString();
    QString error = OpenFolderChain(path, opened);
    if (error.isEmpty() && !sampleQuestions.isEmpty()) {
        error = SeedQuestions(opened, sampleQuestions, path / "q.txt");
    }
    return error;
}

}  // namespace

QString PrepareDataFolder(const QString& folder, const QString& sampleQuestions) {
    COpenFolder opened(-1);
    return OpenDataFolder(folder, sampleQuestions, opened);
}

QString EnterDataFolder(const QString& folder, const QString& sampleQuestions) {
    COpenFolder opened(-1);
    QString error = OpenDataFolder(folder, sampleQuestions, opened);
    if (error.isEmpty() && ::fchdir(opened.Fd()) != 0) {
        error = QStringLiteral("%1 に移れません: %2").arg(folder, ErrnoText(errno));
    }
    return error;
}

QString InstalledSampleQuestions() {
    const QString besideProgram = QDir(QCoreApplication::applicationDirPath())
                                      .filePath(QStringLiteral(WENDRAKE_SAMPLE_FROM_BINARY));
    // A program run where it was built has no installed sample; the one of its source tree
    // lets a new data folder start all the same.
    for (const QString& candidate : {besideProgram, QStringLiteral(WENDRAKE_SAMPLE_INSTALLED),
                                     QStringLiteral(WENDRAKE_SAMPLE_IN_SOURCE)}) {
        if (QFileInfo(candidate).isFile()) {
            return candidate;
        }
    }
    return {};
}

QString InstalledLessonFolder() {
    const QDir programFolder(QCoreApplication::applicationDirPath());
    // Only a build folder holds the build's cache beside the program.
    const QString inBuildTree = programFolder.exists(QStringLiteral("CMakeCache.txt"))
                                    ? QStringLiteral(WENDRAKE_LESSONS_IN_SOURCE)
                                    : QString();
    for (const QString& candidate :
         {programFolder.filePath(QStringLiteral(WENDRAKE_LESSONS_FROM_BINARY)), inBuildTree,
          QStringLiteral(WENDRAKE_LESSONS_INSTALLED)}) {
        if (!candidate.isEmpty() && QFileInfo(candidate).isDir()) {
            return candidate;
        }
    }
    return {};
}
