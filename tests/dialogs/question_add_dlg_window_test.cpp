// The dialog as a window: its template layout, focus, and the ways it ends.
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <functional>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "dialogs/line_list_box.h"
#include "engine/base/message_box_style.h"
#include "platform/dialog_units.h"
#include "tests/dialogs/editor_fixture.h"

using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

class EditorWindow : public EditorFixture {};

TEST_F(EditorWindow, ControlsSitAtTheirTemplatePlaces) {
    struct Place {
        const char* name;
        QRect dialogUnits;
    };
    const Place places[] = {
        {"IDC_MAXQ_PROMPT", {7, 13, 80, 15}},       {"IDC_MAXQ_EDIT", {105, 14, 41, 17}},
        {"IDC_MAXQ_SPIN", {145, 13, 9, 18}},        {"IDC_COUNT_LABEL", {7, 39, 52, 15}},
        {"IDC_QUESTION_LIST", {7, 60, 226, 59}},    {"IDC_ANSWER_LIST", {7, 125, 227, 55}},
        {"IDC_QUESTION_EDIT", {7, 186, 229, 16}},   {"IDC_ANSWER_EDIT", {7, 209, 229, 16}},
        {"IDC_ADD_BUTTON", {52, 227, 54, 21}},      {"IDC_CLOSE_BUTTON", {128, 227, 52, 21}},
        {"IDC_DECIDE_BUTTON", {165, 13, 46, 17}},   {"IDC_STATIC", {75, 39, 154, 13}},
        {"IDC_READING_BUTTON", {146, 263, 90, 21}},
    };
    Open();
    const DialogBaseUnits units = GetDialogBaseUnits(m_dlg->font());
    for (const Place& place : places) {
        const QWidget* control = m_dlg->findChild<QWidget*>(place.name);
        ASSERT_NE(control, nullptr) << place.name;
        EXPECT_EQ(control->geometry(), MapDialogRect(place.dialogUnits, units)) << place.name;
    }
    EXPECT_EQ(m_dlg->size(), MapDialogRect({0, 0, 243, 287}, units).size());
    EXPECT_EQ(m_dlg->minimumSize(), m_dlg->maximumSize());
    EXPECT_EQ(m_dlg->windowTitle(), QStringLiteral("タイピング用問題追加ダイアログ"));
    EXPECT_EQ(m_dlg->font().pixelSize(), 12);
}

// The frame opens the editor without naming a parent; it still opens over the frame. The
// frame's own place, the screen's top-left corner, would put the dialog's top off the screen.
TEST_F(EditorWindow, OpensCentredOverTheMainWindowAndOnTheScreen) {
    for (const bool withParent : {false, true}) {
        for (const QPoint framePlace : {QPoint(150, 120), QPoint(0, 0)}) {
            QWidget frame;
            frame.setGeometry(QRect(framePlace, QSize(800, 370)));
            frame.show();
            frame.activateWindow();
            ASSERT_TRUE(QTest::qWaitForWindowActive(&frame));
            CQuestionAddDlg dlg(withParent ? &frame : nullptr, Paths());
            dlg.show();
            ASSERT_TRUE(QTest::qWaitForWindowExposed(&dlg));
            const QRect placed = dlg.frameGeometry();
            const QRect screen = frame.screen()->availableGeometry();
            const QPoint centre = frame.frameGeometry().center();
            const QPoint expected(centre.x(),
                                  std::max(centre.y(), screen.top() + placed.height() / 2));
            EXPECT_LE((placed.center() - expected).manhattanLength(), 4)
                << "parent " << withParent << ", frame at " << framePlace.x() << ","
                << framePlace.y();
            EXPECT_TRUE(screen.contains(placed));
        }
    }
}

TEST_F(EditorWindow, TabOrderFollowsTheTemplateFromTheCountBox) {
    Open();
    EXPECT_EQ(m_dlg->focusWidget(), &Edit("IDC_MAXQ_EDIT"));
    std::vector<std::string> order;
    QWidget* widget = m_dlg->focusWidget();
    do {
        if (widget->focusPolicy() & Qt::TabFocus) {
            order.push_back(widget->objectName().toStdString());
        }
        widget = widget->nextInFocusChain();
    } while (widget != m_dlg->focusWidget());
    EXPECT_THAT(order, ElementsAre("IDC_MAXQ_EDIT", "IDC_QUESTION_LIST", "IDC_ANSWER_LIST",
                                   "IDC_QUESTION_EDIT", "IDC_ANSWER_EDIT", "IDC_ADD_BUTTON",
                                   "IDC_READING_BUTTON", "IDC_CLOSE_BUTTON", "IDC_DECIDE_BUTTON"));
    for (const QPushButton* button : m_dlg->findChildren<QPushButton*>()) {
        EXPECT_FALSE(button->isDefault() || button->autoDefault()) << button->objectName().data();
    }
}

template <typename T>
T& Control(QWidget& dlg, const char* name) {
    return *dlg.findChild<T*>(name);
}

struct EndCase {
    const char* name;
    std::function<void(QWidget& dlg)> act;
    int result;
};

void PrintTo(const EndCase& row, std::ostream* out) {
    *out << row.name;
}

class EditorEnd : public EditorFixture, public ::testing::WithParamInterface<EndCase> {};

// Whatever ends the dialog, the texts typed into it are neither added nor stored.
TEST_P(EditorEnd, EndsWithItsResultAndStoresNothing) {
    WriteQuestions("q\r\na\r\n");
    m_dlg = std::make_unique<CQuestionAddDlg>(nullptr, Paths());
    QTimer::singleShot(0, m_dlg.get(), [this] {
        Edit("IDC_QUESTION_EDIT").setText(QStringLiteral("new"));
        Edit("IDC_ANSWER_EDIT").setText(QStringLiteral("pair"));
        Edit("IDC_MAXQ_EDIT").setText(QStringLiteral("7"));
        GetParam().act(*m_dlg);
    });
    // Should the action fail to end the dialog, this ends it with a result no case expects
    // instead of leaving the test hanging.
    QTimer::singleShot(10000, m_dlg.get(), [this] { m_dlg->done(-1); });
    EXPECT_EQ(m_dlg->DoModal(), GetParam().result);
    EXPECT_EQ(ReadQuestions(), "q\r\na\r\n");
    EXPECT_FALSE(std::filesystem::exists(Paths().settings));
    EXPECT_THAT(m_messages, IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(
    Ways, EditorEnd,
    ::testing::Values(
        EndCase{"CloseButton",
                [](QWidget& dlg) { Control<QPushButton>(dlg, "IDC_CLOSE_BUTTON").click(); }, IDOK},
        EndCase{"EnterInAnEditBox",
                [](QWidget& dlg) {
                    QTest::keyClick(&Control<QLineEdit>(dlg, "IDC_QUESTION_EDIT"), Qt::Key_Return);
                },
                IDOK},
        EndCase{"EnterInAList",
                [](QWidget& dlg) {
                    QTest::keyClick(&Control<CLineListBox>(dlg, "IDC_QUESTION_LIST"), Qt::Key_Enter,
                                    Qt::KeypadModifier);
                },
                IDOK},
        EndCase{"EscapeInAnEditBox",
                [](QWidget& dlg) {
                    QTest::keyClick(&Control<QLineEdit>(dlg, "IDC_ANSWER_EDIT"), Qt::Key_Escape);
                },
                IDCANCEL},
        EndCase{"CloseBox", [](QWidget& dlg) { dlg.close(); }, IDCANCEL}),
    [](const auto& info) { return info.param.name; });

TEST_F(EditorWindow, EnterOnAFocusedButtonPressesIt) {
    Open();
    Edit("IDC_QUESTION_EDIT").setText(QStringLiteral("q"));
    Edit("IDC_ANSWER_EDIT").setText(QStringLiteral("a"));
    QPushButton& add = Button("IDC_ADD_BUTTON");
    add.setFocus();
    QTest::keyClick(&add, Qt::Key_Return);
    EXPECT_EQ(ReadQuestions(), "q\r\na\r\n");
    EXPECT_TRUE(m_dlg->isVisible());
}

}  // namespace
