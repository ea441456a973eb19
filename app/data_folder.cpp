#include "app/data_folder.h"

#include <sys/stat.h>

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <system_error>

namespace {

QString ErrnoText(int error) {
    return QString::fromLocal8Bit(std::strerror(error));
}

// One folder of the chain; an existing folder, or a link to one, is fine as it is.
QString MakeFolder(const std::filesystem::path& path) {
    if (::mkdir(path.c_str(), 0700) == 0) {
        return {};
    }
    const int error = errno;
    struct stat status {};
    if (error == EEXIST && ::stat(path.c_str(), &status) == 0) {
        return S_ISDIR(status.st_mode) ? QString()
                                       : QStringLiteral("%1 はフォルダではありません")
                                             .arg(QString::fromStdString(path.string()));
    }
    return QStringLiteral("%1: %2").arg(QString::fromStdString(path.string()), ErrnoText(error));
}

// QDir::mkpath would give the new folders the umask's mode, readable by every user.
QString MakeFolderChain(const std::filesystem::path& folder) {
    std::filesystem::path prefix;
    for (const std::filesystem::path& part : folder) {
        prefix /= part;
        if (prefix == folder.root_path()) {
            continue;
        }
        const QString error = MakeFolder(prefix);
        if (!error.isEmpty()) {
            return error;
        }
    }
    return {};
}

}  // namespace

QString PrepareDataFolder(const QString& folder, const QString& sampleQuestions) {
    const std::filesystem::path path =
        std::filesystem::path(QFileInfo(folder).absoluteFilePath().toStdString())
            .lexically_normal();
    QString error = MakeFolderChain(path);
    if (!error.isEmpty() || sampleQuestions.isEmpty()) {
        return error;
    }
    // A q.txt of any kind, even a broken link, is the player's and stays.
    const std::filesystem::path questions = path / "q.txt";
    std::error_code code;
    if (std::filesystem::exists(std::filesystem::symlink_status(questions, code))) {
        return {};
    }
    std::filesystem::copy_file(sampleQuestions.toStdString(), questions, code);
    if (code) {
        return QStringLiteral("%1: %2").arg(QString::fromStdString(questions.string()),
                                            QString::fromStdString(code.message()));
    }
    return {};
}

QString EnterDataFolder(const QString& folder, const QString& sampleQuestions) {
    QString error = PrepareDataFolder(folder, sampleQuestions);
    if (error.isEmpty() && !QDir::setCurrent(folder)) {
        error = QStringLiteral("%1 に移れません").arg(folder);
    }
    return error;
}

QString InstalledSampleQuestions() {
    const QString besideProgram = QDir(QCoreApplication::applicationDirPath())
                                      .filePath(QStringLiteral(WENDRAKE_SAMPLE_FROM_BINARY));
    for (const QString& candidate : {besideProgram, QStringLiteral(WENDRAKE_SAMPLE_INSTALLED)}) {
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
