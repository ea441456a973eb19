// The statistics window as its module offers it to the program, which loads the module at the
// first statistics command so that Qt Charts is not loaded with the program. The program reaches
// the window's own functions only through this table and knows the window as a QWidget: none of
// the window's code, nor its type information, is linked into the program.
#pragma once

#include "engine/history/history_statistics.h"

class IStatisticsReader;
class QWidget;

struct StatisticsModuleEntry {
    // A new CStatisticsWnd on the reader, which must outlive it, opened on the keys of the kind.
    QWidget* (*newWindow)(IStatisticsReader& reader, HistoryKeys kind, QWidget* parent);
    // CStatisticsWnd::Refresh, for a window that newWindow made.
    void (*refresh)(QWidget& window);
};

// The name of the module's one exported function, which returns its table.
inline constexpr char kStatisticsModuleEntryName[] = "WendrakeStatisticsModuleEntry";
using StatisticsModuleEntryFunction = const StatisticsModuleEntry* (*)();
