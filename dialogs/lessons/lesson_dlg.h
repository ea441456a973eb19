// The lesson window: the lessons of the course that fits the judging, each with its targets,
// the player's best figures and a mark for a pass; a lesson that cannot be played is greyed
// with the reason. Choosing one (開始, Enter or a double click) closes it with that lesson.
#pragma once

#include <QDialog>
#include <string>
#include <vector>

#include "engine/lessons/course.h"

class QLabel;
class QPushButton;
class QTreeWidget;

class CLessonDlg : public QDialog {
    Q_OBJECT

  public:
    // The figures of the lessons come filled in; current is the lesson selected at first.
    CLessonDlg(QWidget* parent, LessonCourse course, const std::vector<CourseLesson>& lessons,
               const std::string& current);

    // IDOK with a lesson chosen, IDCANCEL otherwise.
    int DoModal();
    // The chosen lesson's name; empty unless DoModal gave IDOK.
    const std::string& Chosen() const { return m_chosen; }

    // The list of lessons. For tests.
    QTreeWidget* List() const { return m_listLessons; }

  private:
    void CreateControls(LessonCourse course);
    void Fill(const std::vector<CourseLesson>& lessons, const std::string& current);
    // A row that names the course of the lessons below it.
    void AddHeading(const QString& course);
    void OnSelectionChanged();
    void OnStart();

    std::vector<std::string> m_names;
    std::vector<QString> m_descriptions;
    std::string m_chosen;
    // The controls, owned by the dialog as their parent.
    QTreeWidget* m_listLessons = nullptr;
    QLabel* m_staticDescription = nullptr;
    QPushButton* m_btnStart = nullptr;
    QPushButton* m_btnClose = nullptr;
};
