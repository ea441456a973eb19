#include "app/history_state_text.h"

#include "engine/history/history_writer.h"

namespace {

// Why the file cannot be used now, as the first half of a sentence.
QString Reason(HistoryState state) {
    switch (state) {
        case HistoryState::Foreign:
            return QStringLiteral("history.sqlite3 は Wendrake の記録ファイルではないため、");
        case HistoryState::Newer:
            return QStringLiteral("history.sqlite3 は新しい版の Wendrake で書かれているため、");
        case HistoryState::Damaged:
            return QStringLiteral("history.sqlite3 は壊れているため、");
        case HistoryState::NotRegularFile:
            return QStringLiteral("history.sqlite3 はふつうのファイルではないため、");
        case HistoryState::Busy:
            return QStringLiteral(
                "記録ファイル history.sqlite3 はほかのプログラムが使っているため、");
        case HistoryState::WriteFailed:
            return QStringLiteral("記録ファイル history.sqlite3 に書き込めないため、");
        default:
            return QStringLiteral("記録ファイル history.sqlite3 を開けないため、");
    }
}

}  // namespace

QString HistoryUnreadableText(HistoryState state) {
    switch (state) {
        case HistoryState::Foreign:
        case HistoryState::Newer:
        case HistoryState::Damaged:
        case HistoryState::NotRegularFile:
            return Reason(state) + QStringLiteral("読めません。");
        case HistoryState::Busy:
            return Reason(state) +
                   QStringLiteral("いまは読めません。しばらくしてから開き直してください。");
        // The writer brings the file up to date at start-up; the window is shown again then.
        case HistoryState::Older:
            return QStringLiteral("記録を更新しています…");
        default:
            return QStringLiteral("記録ファイル history.sqlite3 を開けません。");
    }
}

QString HistoryNotStoredText(HistoryState state) {
    return Reason(state) + (IsWorthRetrying(state)
                                ? QStringLiteral("ゲームはまだ記録されていません。"
                                                 "あとで記録し直します。")
                                : QStringLiteral("ゲームを記録できません。"));
}
