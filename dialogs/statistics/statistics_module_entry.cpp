#include "dialogs/statistics/statistics_module_entry.h"

#include <QtGlobal>

#include "dialogs/statistics/statistics_wnd.h"

namespace {

QWidget* NewWindow(IStatisticsReader& reader, HistoryKeys kind, QWidget* parent) {
    auto* window = new CStatisticsWnd(reader, parent);
    if (kind != HistoryKeys::Characters) {
        window->SetKeyKind(kind);
    }
    return window;
}

void Refresh(QWidget& window) {
    static_cast<CStatisticsWnd&>(window).Refresh();
}

constexpr StatisticsModuleEntry kEntry{NewWindow, Refresh};

}  // namespace

extern "C" Q_DECL_EXPORT const StatisticsModuleEntry* WendrakeStatisticsModuleEntry() {
    return &kEntry;
}
