#include "view/ranking_not_stored.h"

QString RankingNotStoredText(ProfileWrite why) {
    if (why == ProfileWrite::Busy) {
        return QStringLiteral(
            "ランキングを保存できませんでした。\n"
            "info.ini を別のプログラムが使用しています。");
    }
    return QStringLiteral(
        "ランキングを保存できませんでした。\n"
        "info.ini に書き込めません。");
}
