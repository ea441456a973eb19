#include "dialogs/lessons/lesson_dlg.h"

#include <QFont>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "dialogs/lessons/lesson_row_text.h"
#include "platform/message_box.h"
#include "platform/text_codec.h"

namespace {

enum Column { kTitle, kTarget, kBest, kPassed, kNote, kColumns };

}  // namespace

CLessonDlg::CLessonDlg(QWidget* parent, LessonCourse course,
                       const std::vector<CourseLesson>& lessons, const std::string& current)
    : QDialog(parent) {
    CreateControls(course);
    Fill(lessons, current);
}

int CLessonDlg::DoModal() {
    return exec() == QDialog::Accepted ? IDOK : IDCANCEL;
}

void CLessonDlg::CreateControls(LessonCourse course) {
    setWindowTitle(QStringLiteral("レッスンを選ぶ - ") + (course == LessonCourse::Kana
                                                              ? QStringLiteral("かな入力")
                                                              : QStringLiteral("ローマ字入力")));
    m_listLessons = new QTreeWidget(this);
    m_listLessons->setObjectName(QStringLiteral("IDC_LESSON_LIST"));
    m_listLessons->setColumnCount(kColumns);
    m_listLessons->setHeaderLabels(
        {QStringLiteral("レッスン"), QStringLiteral("目標 (正確さ、打鍵/分)"),
         QStringLiteral("最高記録"), QStringLiteral("合格"), QStringLiteral("備考")});
    m_listLessons->setRootIsDecorated(false);
    m_listLessons->setAllColumnsShowFocus(true);
    m_listLessons->header()->setStretchLastSection(true);
    m_staticDescription = new QLabel(this);
    m_staticDescription->setWordWrap(true);
    m_btnStart = new QPushButton(QStringLiteral("開始"), this);
    m_btnStart->setDefault(true);
    m_btnClose = new QPushButton(QStringLiteral("閉じる"), this);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(m_btnStart);
    buttons->addWidget(m_btnClose);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_listLessons);
    layout->addWidget(m_staticDescription);
    layout->addLayout(buttons);
    // Fits a 1366 x 768 screen with room for the panels of the desktop.
    resize(760, 520);

    connect(m_listLessons, &QTreeWidget::currentItemChanged, this,
            [this] { OnSelectionChanged(); });
    connect(m_listLessons, &QTreeWidget::itemActivated, this, [this] { OnStart(); });
    connect(m_btnStart, &QPushButton::clicked, this, [this] { OnStart(); });
    connect(m_btnClose, &QPushButton::clicked, this, &QDialog::reject);
}

void CLessonDlg::AddHeading(const QString& course) {
    auto* item = new QTreeWidgetItem(m_listLessons, {course});
    // Neither chosen nor stepped on by the arrow keys, as a greyed lesson is not.
    item->setFlags(Qt::NoItemFlags);
    item->setFirstColumnSpanned(true);
    QFont font = item->font(kTitle);
    font.setBold(true);
    item->setFont(kTitle, font);
}

void CLessonDlg::Fill(const std::vector<CourseLesson>& lessons, const std::string& current) {
    QTreeWidgetItem* selected = nullptr;
    for (std::size_t i = 0; i < lessons.size(); ++i) {
        const CourseLesson& lesson = lessons[i];
        // Only a class's pupil has assigned lessons; listed first, they and the rest each get
        // a heading.
        if (lessons.front().entry.assigned &&
            (i == 0 || lessons[i - 1].entry.assigned != lesson.entry.assigned)) {
            AddHeading(lesson.entry.assigned ? QStringLiteral("課題") : QStringLiteral("レッスン"));
        }
        const LessonRowText text = RowTextOf(lesson);
        auto* item = new QTreeWidgetItem(
            m_listLessons, {text.title, text.target, text.best, text.passed, text.note});
        item->setData(kTitle, Qt::UserRole, static_cast<int>(m_names.size()));
        m_names.push_back(lesson.entry.name);
        m_descriptions.push_back(DecodeText(lesson.file.header.description, lesson.file.encoding));
        if (!lesson.Playable()) {
            item->setDisabled(true);
        } else if (selected == nullptr || lesson.entry.name == current) {
            selected = item;
        }
    }
    for (int column = 0; column < kNote; ++column) {
        m_listLessons->resizeColumnToContents(column);
    }
    if (selected != nullptr) {
        m_listLessons->setCurrentItem(selected);
    }
    m_btnStart->setEnabled(selected != nullptr);
}

void CLessonDlg::OnSelectionChanged() {
    const QTreeWidgetItem* item = m_listLessons->currentItem();
    m_staticDescription->setText(
        item == nullptr ? QString() : m_descriptions[item->data(kTitle, Qt::UserRole).toUInt()]);
}

void CLessonDlg::OnStart() {
    const QTreeWidgetItem* item = m_listLessons->currentItem();
    if (item == nullptr || item->isDisabled()) {
        return;
    }
    m_chosen = m_names[item->data(kTitle, Qt::UserRole).toUInt()];
    accept();
}
