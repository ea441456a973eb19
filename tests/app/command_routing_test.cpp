// The route view, document, frame, application, with the document and the application replaced
// by targets that record what reaches them.
#include <QTemporaryDir>
#include <fstream>
#include <set>

#include <gtest/gtest.h>

#include "app/main_frame.h"
#include "engine/base/key_message.h"
#include "platform/message_box.h"
#include "res/resource.h"
#include "view/wendrake_view.h"

namespace {

class RecordingTarget : public CCmdTarget {
  public:
    bool OnCmdMsg(unsigned id, CCmdUI* pCmdUI) override {
        if (!handled.contains(id)) {
            return false;
        }
        if (pCmdUI == nullptr) {
            executed.push_back(id);
        } else if (disabled.contains(id)) {
            pCmdUI->Enable(false);
        }
        return true;
    }

    std::set<unsigned> handled;
    std::set<unsigned> disabled;
    std::vector<unsigned> executed;
};

enum class Handler { None, Document, Application };

struct RouteCase {
    const char* name;
    unsigned id;
    bool documentHas;
    bool documentDisables;
    bool applicationHas;
    Handler expected;
};

class CommandRoutingTest : public ::testing::TestWithParam<RouteCase> {
  protected:
    void SetUp() override {
        ASSERT_TRUE(m_dir.isValid());
        const std::filesystem::path dir = m_dir.path().toStdString();
        m_frame = std::make_unique<CMainFrame>(
            m_doc, m_app, [] { return 0u; }, GamePaths{dir / "q.txt", dir / "info.ini"});
        SetMessageBoxHandler([this](const QString&, unsigned) {
            ++m_boxes;
            return IDNO;
        });
    }
    void TearDown() override { SetMessageBoxHandler({}); }

    QTemporaryDir m_dir;
    RecordingTarget m_doc;
    RecordingTarget m_app;
    std::unique_ptr<CMainFrame> m_frame;
    int m_boxes = 0;
};

}  // namespace

TEST_P(CommandRoutingTest, FirstTargetOnTheRouteHandlesTheCommand) {
    const RouteCase& row = GetParam();
    if (row.documentHas) {
        m_doc.handled.insert(row.id);
    }
    if (row.documentDisables) {
        m_doc.disabled.insert(row.id);
    }
    if (row.applicationHas) {
        m_app.handled.insert(row.id);
    }

    m_frame->SendCommand(row.id);

    const std::vector<unsigned> once{row.id};
    EXPECT_EQ(m_doc.executed, row.expected == Handler::Document ? once : std::vector<unsigned>{});
    EXPECT_EQ(m_app.executed,
              row.expected == Handler::Application ? once : std::vector<unsigned>{});
}

INSTANTIATE_TEST_SUITE_P(
    Routes, CommandRoutingTest,
    ::testing::Values(
        RouteCase{"DocumentBeforeApplication", ID_FILE_SAVE, true, false, true, Handler::Document},
        RouteCase{"ApplicationLast", ID_FILE_SAVE, false, false, true, Handler::Application},
        RouteCase{"DisabledIsNotExecuted", ID_FILE_SAVE, true, true, true, Handler::None},
        RouteCase{"NobodyHasIt", ID_EDIT_PASTE, false, false, false, Handler::None},
        RouteCase{"ViewBeforeDocument", ID_TYPING_START, true, false, true, Handler::None},
        RouteCase{"FrameBeforeApplication", ID_TYPING_END, false, false, true, Handler::None},
        RouteCase{"DocumentBeforeFrame", ID_TYPING_END, true, false, false, Handler::Document}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(CommandRoutingTest, ViewAndFrameRunTheirOwnCommands) {
    m_doc.handled = {ID_TYPING_START};
    m_app.handled = {ID_TYPING_START, ID_TYPING_END};
    std::filesystem::path questions = m_dir.path().toStdString();
    std::ofstream(questions / "q.txt", std::ios::binary) << "q\r\na\r\n";

    m_frame->SendCommand(ID_TYPING_START);
    EXPECT_TRUE(m_frame->View().Game().Record().m_bPlaying);
    m_frame->SendCommand(ID_TYPING_END);
    EXPECT_EQ(m_boxes, 1);
    EXPECT_TRUE(m_doc.executed.empty());
    EXPECT_TRUE(m_app.executed.empty());
}

TEST_F(CommandRoutingTest, AcceleratorKeysBecomeCommandsOnTheRoute) {
    m_app.handled = {ID_FILE_NEW, ID_FILE_SAVE};
    EXPECT_TRUE(m_frame->PreTranslateMessage({WM_KEYDOWN, 'N'}, Qt::ControlModifier));
    // Commands that nobody has still take their key.
    EXPECT_TRUE(m_frame->PreTranslateMessage({WM_SYSKEYDOWN, VK_BACK}, Qt::AltModifier));
    EXPECT_FALSE(m_frame->PreTranslateMessage({WM_KEYDOWN, 'N'}, Qt::NoModifier));
    EXPECT_EQ(m_app.executed, std::vector<unsigned>{ID_FILE_NEW});
}
