#include "dialogs/statistics/history_state_text.h"

QString HistoryUnreadableText(HistoryState state) {
    switch (state) {
        case HistoryState::Foreign:
            return QStringLiteral(
                "history.sqlite3 は Wendrake の記録ファイルではないため、"
                "読めません。");
        case HistoryState::Newer:
            return QStringLiteral(
                "history.sqlite3 は新しい版の Wendrake で書かれているため、"
                "読めません。");
        case HistoryState::Damaged:
            return QStringLiteral("history.sqlite3 は壊れているため、読めません。");
        default:
            return QStringLiteral("記録ファイル history.sqlite3 を開けません。");
    }
}

QString HistoryNotStoredText() {
    return QStringLiteral(
        "記録ファイル history.sqlite3 に書き込めませんでした。"
        "ゲームはそのまま続けられますが、この実行のあいだの記録は残りません。");
}
