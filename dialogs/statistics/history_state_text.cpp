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
        case HistoryState::Busy:
            return QStringLiteral(
                "記録ファイル history.sqlite3 はほかのプログラムが使っているため、"
                "いまは読めません。しばらくしてから開き直してください。");
        case HistoryState::NotRegularFile:
            return QStringLiteral("history.sqlite3 はふつうのファイルではないため、読めません。");
        default:
            return QStringLiteral("記録ファイル history.sqlite3 を開けません。");
    }
}

QString HistoryNotStoredText(HistoryState state) {
    switch (state) {
        case HistoryState::Busy:
            return QStringLiteral(
                "記録ファイル history.sqlite3 はほかのプログラムが使っているため、"
                "ゲームはまだ記録されていません。あとで記録し直します。");
        case HistoryState::CannotOpen:
        case HistoryState::Closed:
            return QStringLiteral(
                "記録ファイル history.sqlite3 を開けないため、ゲームはまだ記録されていません。"
                "あとで記録し直します。");
        case HistoryState::Foreign:
            return QStringLiteral(
                "history.sqlite3 は Wendrake の記録ファイルではないため、"
                "ゲームを記録できません。");
        case HistoryState::Newer:
            return QStringLiteral(
                "history.sqlite3 は新しい版の Wendrake で書かれているため、"
                "ゲームを記録できません。");
        case HistoryState::Damaged:
            return QStringLiteral("history.sqlite3 は壊れているため、ゲームを記録できません。");
        default:
            return QStringLiteral(
                "history.sqlite3 はふつうのファイルではないため、ゲームを記録できません。");
    }
}
