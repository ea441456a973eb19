#include "dialogs/lessons/lesson_row_text.h"

#include <QStringList>

#include "platform/text_codec.h"

namespace {

QString StatusText(LessonStatus status) {
    switch (status) {
        case LessonStatus::Missing:
            return QStringLiteral("ファイルがありません");
        case LessonStatus::NotRegularFile:
            return QStringLiteral("通常のファイルではありません");
        case LessonStatus::NoTypeablePair:
            return QStringLiteral("入力できる問題がありません");
        case LessonStatus::Unreadable:
            return QStringLiteral("読み込めません");
        case LessonStatus::NoKanaPair:
            return QStringLiteral("かな入力で出題できる問題がありません");
        case LessonStatus::UnstorableName:
            return QStringLiteral("ファイル名の前後の空白や改行などの制御文字は使えません");
        case LessonStatus::Ok:
            break;
    }
    return {};
}

// A timed lesson has no targets: its time and scoring stand in their column.
QString TargetText(const LessonHeader& header) {
    if (header.timeLimit == 0) {
        return QStringLiteral("%1 %、%2").arg(header.accuracy).arg(header.kpm);
    }
    return QStringLiteral("%1 秒・%2")
        .arg(header.timeLimit)
        .arg(header.scoring == TimedScoring::Exam ? QStringLiteral("検定")
                                                  : QStringLiteral("スコア"));
}

QString Figures(double accuracy, double kpm) {
    return QStringLiteral("%1 %、%2").arg(accuracy, 0, 'g', 4).arg(kpm, 0, 'f', 0);
}

}  // namespace

LessonRowText RowTextOf(const CourseLesson& lesson) {
    const LessonFile& file = lesson.file;
    LessonRowText row;
    row.title = DecodeText(file.header.title, file.encoding);
    if (!lesson.Playable()) {
        row.note = StatusText(file.status);
        return row;
    }
    row.target = TargetText(file.header);
    if (lesson.games > 0) {
        row.best = Figures(lesson.bestAccuracy, lesson.bestKpm);
    }
    row.passed = lesson.passed ? QStringLiteral("合格") : QString();
    QStringList refused;
    for (const LessonHeaderIssue& issue : file.issues) {
        refused << QStringLiteral("%1: %2").arg(DecodeText(issue.key, file.encoding),
                                                DecodeText(issue.value, file.encoding));
    }
    if (!refused.isEmpty()) {
        row.note = refused.join(QStringLiteral("、")) +
                   QStringLiteral(" は使えないため既定値で出題します");
    }
    if (lesson.entry.assigned && !file.header.due.empty()) {
        const QString due = QStringLiteral("期限 ") + QString::fromStdString(file.header.due);
        row.note = row.note.isEmpty() ? due : due + QStringLiteral("、") + row.note;
    }
    return row;
}
