#include "app/statistics_module.h"

#include <QFileInfo>
#include <QLibrary>

namespace {

const QString kModuleName = QStringLiteral("wendrake_statistics.so");

}  // namespace

CStatisticsModule::CStatisticsModule(QStringList files) : m_files(std::move(files)) {}

QWidget* CStatisticsModule::NewWindow(IStatisticsReader& reader, QWidget* parent,
                                      HistoryKeys kind) {
    if (m_pEntry == nullptr && !Load()) {
        return nullptr;
    }
    return m_pEntry->newWindow(reader, kind, parent);
}

void CStatisticsModule::Refresh(QWidget& window) const {
    m_pEntry->refresh(window);
}

bool CStatisticsModule::Load() {
    for (const QString& file : m_files) {
        if (!QFileInfo(file).isFile()) {
            continue;
        }
        QLibrary library(file);
        // A symbol missing from the module is reported now, not when the window first calls it.
        library.setLoadHints(QLibrary::ResolveAllSymbolsHint);
        if (!library.load()) {
            m_strError =
                QStringLiteral("統計ウィンドウを開けません（%1）。").arg(library.errorString());
            return false;
        }
        const auto entry = reinterpret_cast<StatisticsModuleEntryFunction>(
            library.resolve(kStatisticsModuleEntryName));
        if (entry == nullptr) {
            m_strError = QStringLiteral("統計ウィンドウを開けません（%1 に %2 がありません）。")
                             .arg(file, QLatin1StringView(kStatisticsModuleEntryName));
            return false;
        }
        // The library stays loaded for the run: the windows it made hold its code.
        m_pEntry = entry();
        return true;
    }
    m_strError =
        QStringLiteral("統計ウィンドウを開けません（%1 が見つかりません）。").arg(kModuleName);
    return false;
}

QStringList StatisticsModuleFiles(const QString& programFolder) {
    return {programFolder + QStringLiteral("/" WENDRAKE_MODULES_FROM_BINARY "/") + kModuleName,
            programFolder + QStringLiteral("/lib/") + kModuleName};
}
