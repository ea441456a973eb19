// Which paint events run the view's repaint code: the window coming back on screen does, Qt's own
// re-renders only show the picture the view already has.
#include <QMenu>
#include <QMessageBox>
#include <QPalette>
#include <QStyle>
#include <QStyleFactory>
#include <QTimer>
#include <functional>

#include "view_fixture.h"

namespace {

const QPoint kPromptAt(280, 100);

struct WindowEvent {
    const char* name;
    std::function<void(QMainWindow& frame, CWendrakeView& view)> happen;
};

void PrintTo(const WindowEvent& event, std::ostream* out) {
    *out << event.name;
}

void Settle() {
    QTest::qWait(20);
    QApplication::processEvents();
}

class ViewRepaintTest : public ViewFixture, public testing::WithParamInterface<WindowEvent> {
  protected:
    void StartQuestion() {
        StartView({{"問い", "ab"}}, 1);
        ASSERT_FALSE(HasFatalFailure());
        PressSpace();
        Type("a");
        ASSERT_TRUE(HasInk(QRect(50, 0, 150, 40), IsGreenInk));
        ASSERT_TRUE(HasInk(QRect(50, 100, 40, 45), IsBlueInk));
    }

    void FinishGame() {
        Type("b");
        PressEnter();
        ASSERT_EQ(Record().m_bPlaying, 0);
        ASSERT_TRUE(HasInk(QRect(0, 0, 150, 30), IsRedInk));
    }

    void Happen() {
        Settle();
        m_calls.clear();
        GetParam().happen(*m_frame, View());
        Settle();
    }

    bool RepaintCodeRan() const {
        return CountFills(CRect{0, 0, View().width(), View().height()}) > 0;
    }
};

// Re-renders that Qt makes on its own.
class ReRender : public ViewRepaintTest {};

TEST_P(ReRender, LeavesTheGameScreenAndTheResultsAsTheyWere) {
    StartQuestion();
    ASSERT_FALSE(HasFatalFailure());
    Happen();
    EXPECT_FALSE(RepaintCodeRan());
    EXPECT_TRUE(HasInk(QRect(50, 0, 150, 40), IsGreenInk));
    EXPECT_TRUE(HasInk(QRect(50, 100, 40, 45), IsBlueInk));

    FinishGame();
    ASSERT_FALSE(HasFatalFailure());
    Happen();
    EXPECT_FALSE(RepaintCodeRan());
    EXPECT_TRUE(HasInk(QRect(0, 0, 150, 30), IsRedInk));
    EXPECT_FALSE(LastTextAt(kPromptAt));
}

// Closes the modal box that is open once the event loop runs.
void CloseActiveModal() {
    QTimer::singleShot(30, [] {
        if (QWidget* modal = QApplication::activeModalWidget()) {
            modal->close();
        }
    });
}

INSTANTIATE_TEST_SUITE_P(
    Events, ReRender,
    testing::Values(WindowEvent{"Update", [](QMainWindow&, CWendrakeView& view) { view.update(); }},
                    WindowEvent{"SynchronousRepaint",
                                [](QMainWindow&, CWendrakeView& view) { view.repaint(); }},
                    WindowEvent{"FocusToAnotherWindowAndBack",
                                [](QMainWindow& frame, CWendrakeView&) {
                                    QWidget other;
                                    other.show();
                                    other.activateWindow();
                                    QApplication::setActiveWindow(&other);
                                    Settle();
                                    QApplication::setActiveWindow(&frame);
                                }},
                    WindowEvent{"PaletteChange",
                                [](QMainWindow&, CWendrakeView&) {
                                    QPalette palette = QApplication::palette();
                                    palette.setColor(QPalette::Window, Qt::darkCyan);
                                    QApplication::setPalette(palette);
                                }},
                    WindowEvent{"StyleChange",
                                [](QMainWindow& frame, CWendrakeView& view) {
                                    // A widget does not own its style; the frame, destroyed
                                    // after the view that was made before the style, does.
                                    QStyle* style =
                                        QStyleFactory::create(QStringLiteral("Windows"));
                                    style->setParent(&frame);
                                    view.setStyle(style);
                                }},
                    WindowEvent{"MessageBoxOverTheView",
                                [](QMainWindow& frame, CWendrakeView&) {
                                    QMessageBox box(QMessageBox::Question,
                                                    QStringLiteral("wendrake"),
                                                    QStringLiteral("終了しますか？"),
                                                    QMessageBox::Yes | QMessageBox::No, &frame);
                                    CloseActiveModal();
                                    box.exec();
                                }},
                    WindowEvent{"MenuOverTheView",
                                [](QMainWindow&, CWendrakeView& view) {
                                    QMenu menu;
                                    menu.addAction(QStringLiteral("スタート(&S)"));
                                    menu.addAction(QStringLiteral("終了(&E)"));
                                    QTimer::singleShot(30, &menu, &QMenu::close);
                                    menu.exec(view.mapToGlobal(QPoint(10, 10)));
                                }},
                    WindowEvent{"WindowOverTheViewClosed",
                                [](QMainWindow& frame, CWendrakeView&) {
                                    QWidget cover(nullptr, Qt::Tool);
                                    cover.setGeometry(frame.geometry());
                                    cover.show();
                                    Settle();
                                    cover.hide();
                                }}),
    [](const testing::TestParamInfo<WindowEvent>& info) { return std::string(info.param.name); });

// The window comes back on screen or changes size: the window system asks for a repaint.
class BackOnScreen : public ViewRepaintTest {};

TEST_P(BackOnScreen, IsBlackDuringAGameAndTheIdleScreenAfterOne) {
    StartQuestion();
    ASSERT_FALSE(HasFatalFailure());
    Happen();
    EXPECT_TRUE(RepaintCodeRan());
    EXPECT_TRUE(Texts().empty());
    EXPECT_FALSE(HasInk(View().rect(), IsGreenInk));
    EXPECT_FALSE(HasInk(View().rect(), IsBlueInk));
    EXPECT_FALSE(HasInk(View().rect(), IsWhiteInk));
    EXPECT_EQ(Record().m_bPlaying, 1);

    FinishGame();
    ASSERT_FALSE(HasFatalFailure());
    Happen();
    ASSERT_TRUE(LastTextAt(kPromptAt));
    EXPECT_EQ(LastTextAt(kPromptAt)->text, QStringLiteral("スペース キーで START"));
    EXPECT_EQ(LastTextAt(kPromptAt)->textColor, 0x00FFFFFFu);
    EXPECT_TRUE(HasInk(QRect(280, 100, 200, 17), IsWhiteInk));
    EXPECT_FALSE(HasInk(QRect(0, 0, 150, 30), IsRedInk));
}

INSTANTIATE_TEST_SUITE_P(Events, BackOnScreen,
                         testing::Values(WindowEvent{"MinimisedAndRestored",
                                                     [](QMainWindow& frame, CWendrakeView&) {
                                                         frame.showMinimized();
                                                         Settle();
                                                         frame.showNormal();
                                                     }},
                                         WindowEvent{"SizeChanged",
                                                     [](QMainWindow& frame, CWendrakeView&) {
                                                         frame.setFixedSize(frame.size() +
                                                                            QSize(0, 10));
                                                     }},
                                         WindowEvent{"HiddenAndShown",
                                                     [](QMainWindow& frame, CWendrakeView&) {
                                                         frame.hide();
                                                         Settle();
                                                         frame.show();
                                                     }}),
                         [](const testing::TestParamInfo<WindowEvent>& info) {
                             return std::string(info.param.name);
                         });

}  // namespace
