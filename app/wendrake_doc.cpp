#include "app/wendrake_doc.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QFile>
#include <cerrno>
#include <cstring>

bool CWendrakeDoc::OnNewDocument() {
    return true;
}

bool CWendrakeDoc::OnOpenDocument(const QString& path, QString& error) {
    // Without O_NONBLOCK a FIFO would hold the open until a writer came, which may be never.
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        error = QString::fromLocal8Bit(std::strerror(errno));
        return false;
    }
    struct stat status {};
    const bool regular = ::fstat(fd, &status) == 0 && S_ISREG(status.st_mode);
    ::close(fd);
    if (!regular) {
        error = QStringLiteral("not a regular file");
        return false;
    }
    return true;
}

bool CWendrakeDoc::OnCmdMsg(unsigned, CCmdUI*) {
    return false;
}
