#include "app/wendrake_doc.h"

#include <fcntl.h>

#include <QFile>
#include <cerrno>
#include <cstring>
#include <filesystem>

#include "engine/base/file_calls.h"
#include "engine/base/regular_file.h"

bool CWendrakeDoc::OnNewDocument() {
    return true;
}

bool CWendrakeDoc::OnOpenDocument(const QString& path, QString& error) {
    const OpenedFile opened =
        OpenRegularFile(std::filesystem::path(QFile::encodeName(path).toStdString()), O_RDONLY);
    if (opened.outcome == OpenOutcome::NotRegularFile) {
        error = QStringLiteral("not a regular file");
        return false;
    }
    if (opened.outcome != OpenOutcome::Opened) {
        error = QString::fromLocal8Bit(std::strerror(errno));
        return false;
    }
    CloseFile(opened.fd);
    return true;
}

bool CWendrakeDoc::OnCmdMsg(unsigned, CCmdUI*) {
    return false;
}
