// The statistics window as its module offers it to the program, which loads the module at the
// first statistics command so that Qt Charts is not loaded with the program. The program reaches
// the window's own functions only through this table: none of them is linked into it.
#pragma once

class CHistoryStore;
class CStatisticsWnd;
class QWidget;

struct StatisticsModuleEntry {
    // A new window on the store, which must outlive it, as CStatisticsWnd's constructor makes.
    CStatisticsWnd* (*newWindow)(CHistoryStore& store, QWidget* parent);
    // CStatisticsWnd::Refresh.
    void (*refresh)(CStatisticsWnd& window);
};

// The name of the module's one exported function, which returns its table.
inline constexpr char kStatisticsModuleEntryName[] = "WendrakeStatisticsModuleEntry";
using StatisticsModuleEntryFunction = const StatisticsModuleEntry* (*)();
