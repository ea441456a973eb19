// A question editor opened on its own q.txt and info.ini in a fresh folder, with message boxes
// recorded instead of shown.
#pragma once

#include <QString>
#include <QTemporaryDir>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "dialogs/question_add_dlg.h"
#include "engine/base/message_box_style.h"

class CLineListBox;
class QLabel;
class QLineEdit;
class QPushButton;

struct ShownMessage {
    QString text;
    unsigned style;
};

class EditorFixture : public ::testing::Test {
  protected:
    void SetUp() override;
    void TearDown() override;

    GamePaths Paths() const;
    void WriteQuestions(const std::string& bytes) const;
    std::string ReadQuestions() const;
    void WriteSettings(const std::string& bytes) const;
    std::string ReadSettings() const;
    // A file of count pairs "q<i>" / "a<i>", CR LF.
    static std::string Pairs(int count);

    // Opens the dialog non-modally and waits until it is on screen.
    CQuestionAddDlg& Open();

    CLineListBox& QuestionList() const;
    CLineListBox& AnswerList() const;
    QLineEdit& Edit(const char* name) const;
    QPushButton& Button(const char* name) const;
    QString CountText() const;
    // Clicks a row as the user does.
    void ClickRow(CLineListBox& list, int row) const;
    void Add(const QString& question, const QString& answer) const;

    std::vector<ShownMessage> m_messages;
    // What the user answers to every Yes/No question; other boxes are answered with OK.
    int m_yesNoReply = IDYES;
    std::unique_ptr<QTemporaryDir> m_folder;
    std::unique_ptr<CQuestionAddDlg> m_dlg;
};

std::vector<std::string> Texts(const CLineListBox& list);
