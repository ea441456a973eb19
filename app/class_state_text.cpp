#include "app/class_state_text.h"

namespace {

QString ReasonText(const ClassSyncState& state) {
    switch (state.status) {
        case ClassSyncStatus::PasswordInSettings:
            return QStringLiteral(
                "info.ini の SERVER にパスワードは書けません。"
                "パスワードは .pgpass に書いてください");
        case ClassSyncStatus::HistoryUnreadable:
            return QStringLiteral("記録を読めません");
        case ClassSyncStatus::Failed:
            switch (state.error.kind) {
                case ClassErrorKind::NoLibrary:
                    return QStringLiteral("libpq がインストールされていません");
                case ClassErrorKind::Connection:
                    return QStringLiteral("サーバーに接続できません");
                default:
                    return QStringLiteral("サーバーが拒否しました");
            }
        case ClassSyncStatus::Starting:
        case ClassSyncStatus::Sent:
            break;
    }
    return {};
}

}  // namespace

QString ClassStateText(const ClassSyncState& state) {
    QString text = QStringLiteral("クラスのサーバー: ");
    // The outbox is counted by the first round, which a password in the settings never has.
    if (state.status == ClassSyncStatus::Starting) {
        return text + QStringLiteral("確認しています");
    }
    if (state.status == ClassSyncStatus::PasswordInSettings) {
        return text + ReasonText(state);
    }
    const QString count = state.unsent == 0 ? QStringLiteral("すべて送信済み")
                                            : QStringLiteral("未送信 %1 件").arg(state.unsent);
    const QString reason = ReasonText(state);
    text += reason.isEmpty() ? count : reason + QStringLiteral("（") + count + QStringLiteral("）");
    if (state.setAside > 0) {
        text += QStringLiteral("　送れない記録 %1 件").arg(state.setAside);
    }
    return text;
}
