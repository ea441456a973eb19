// The statistics window's module, loaded when the first window is asked for and kept for the
// run: the program links no Qt Charts, which only the module brings.
#pragma once

#include <QString>
#include <QStringList>

#include "dialogs/statistics/statistics_module_entry.h"

class CStatisticsModule {
  public:
    // The files the module may be, tried in order.
    explicit CStatisticsModule(QStringList files);

    // A new window on the reader, or null when the module cannot be loaded (ErrorText says why).
    QWidget* NewWindow(IStatisticsReader& reader, QWidget* parent,
                       HistoryKeys kind = HistoryKeys::Characters);
    // For a window that NewWindow made.
    void Refresh(QWidget& window) const;
    QString ErrorText() const { return m_strError; }

  private:
    bool Load();

    QStringList m_files;
    const StatisticsModuleEntry* m_pEntry = nullptr;
    QString m_strError;
};

// Where the program's module is: in its private library folder as installed, or in the build
// folder's when the program runs from there.
QStringList StatisticsModuleFiles(const QString& programFolder);
