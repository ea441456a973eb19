#include "app/wendrake_doc.h"

#include <QFile>

bool CWendrakeDoc::OnNewDocument() {
    return true;
}

bool CWendrakeDoc::OnOpenDocument(const QString& path, QString& error) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        error = file.errorString();
        return false;
    }
    return true;
}

bool CWendrakeDoc::OnCmdMsg(unsigned, CCmdUI*) {
    return false;
}
