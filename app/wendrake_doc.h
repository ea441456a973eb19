// The program's one document. The game keeps its data in the view and the two data files, so
// the document holds nothing; it exists for the command route and for New and Open.
#pragma once

#include <QString>

#include "platform/command_target.h"

class CWendrakeDoc : public CCmdTarget {
  public:
    // Re-initialises the document for New; there is nothing to reset.
    bool OnNewDocument();
    // Opens the file to show that it is a regular file that can be read, and takes nothing from
    // it; a FIFO or a device is refused without waiting. On failure the reason is put in error.
    bool OnOpenDocument(const QString& path, QString& error);

    bool OnCmdMsg(unsigned id, CCmdUI* pCmdUI) override;
};
