// The real game view inside a stand-in frame that records what the view asks of it, on a
// temporary folder's q.txt and info.ini, with a scripted random source, recorded beeps, an
// instant transition bar and every drawing operation recorded.
#pragma once

#include <QApplication>
#include <QFile>
#include <QKeyEvent>
#include <QMainWindow>
#include <QTemporaryDir>
#include <QTest>
#include <cctype>
#include <cstring>
#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "draw_call_helpers.h"
#include "platform/cp932_codec.h"
#include "platform/device_context.h"
#include "platform/text_codec.h"
#include "res/resource.h"
#include "view/wendrake_view.h"

inline const QString kFrameworkCaption = QStringLiteral("タイピングソフト - 無題");
inline const QString kTitleCaption = QStringLiteral("Korivane -for your typing skill-");

// Routes the start command back through the view as the real frame does: not executed while its
// update handler disables it.
class FakeFrame : public QMainWindow, public IParentFrame {
  public:
    FakeFrame(CTypingGame::RandomSource random, GamePaths paths) {
        setWindowTitle(kFrameworkCaption);
        m_pView = new CWendrakeView(*this, this, std::move(random), std::move(paths));
        setCentralWidget(m_pView);
    }

    void SendCommand(unsigned id) override {
        m_commands.push_back(id);
        CCmdUI update(id);
        m_pView->OnCmdMsg(id, &update);
        if (update.Enabled()) {
            m_pView->OnCmdMsg(id, nullptr);
        }
    }

    bool PreTranslateMessage(const KeyMessage& msg, Qt::KeyboardModifiers) override {
        m_frameKeys.push_back(msg);
        return false;
    }

    CWendrakeView* m_pView;
    std::vector<unsigned> m_commands;
    std::vector<KeyMessage> m_frameKeys;
};

class ViewFixture : public ::testing::Test {
  protected:
    ~ViewFixture() override { SetDrawCallRecorder({}); }

    // pairs are UTF-8 and stored in the encoding given with CR LF line ends; no maxQ, no
    // info.ini.
    void StartView(const std::vector<std::pair<std::string, std::string>>& pairs,
                   std::optional<int> maxQ, std::vector<std::uint32_t> picks = {0},
                   TextEncoding encoding = TextEncoding::Cp932) {
        ASSERT_TRUE(m_dir.isValid());
        QFile questions(m_dir.filePath(QStringLiteral("q.txt")));
        ASSERT_TRUE(questions.open(QIODevice::WriteOnly));
        for (const auto& [question, answer] : pairs) {
            for (const std::string& line : {question, answer}) {
                const std::optional<std::string> bytes =
                    EncodeText(QString::fromStdString(line), encoding);
                ASSERT_TRUE(bytes.has_value());
                questions.write(bytes->data(), static_cast<qint64>(bytes->size()));
                questions.write("\r\n");
            }
        }
        questions.close();
        if (maxQ) {
            QFile settings(SettingsPath());
            ASSERT_TRUE(settings.open(QIODevice::WriteOnly));
            settings.write(QStringLiteral("[QUESTION]\r\nMAX_Q=%1\r\n").arg(*maxQ).toLatin1());
        }

        auto random = [picks = std::deque<std::uint32_t>(picks.begin(), picks.end())]() mutable {
            const std::uint32_t pick = picks.front();
            picks.push_back(pick);
            picks.pop_front();
            return pick;
        };
        GamePaths paths;
        paths.questions = m_dir.filePath(QStringLiteral("q.txt")).toStdString();
        paths.settings = SettingsPath().toStdString();
        m_frame = std::make_unique<FakeFrame>(random, paths);
        View().SetBeepFunction(
            [this](int frequency, int durationMs) { m_beeps.emplace_back(frequency, durationMs); });
        View().SetTransitionDuration(std::chrono::milliseconds(0));
        m_frame->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(m_frame.get()));
        View().OnInitialUpdate();
        QApplication::processEvents();
        SetDrawCallRecorder([this](const DrawCall& call) { m_calls.push_back(call); });
    }

    CWendrakeView& View() const { return *m_frame->m_pView; }
    const GameRecord& Record() const { return View().Game().Record(); }
    QString SettingsPath() const { return m_dir.filePath(QStringLiteral("info.ini")); }

    void Press(std::uint32_t keycode, int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QKeyEvent press(QEvent::KeyPress, key, modifiers, keycode, 0, 0);
        QApplication::sendEvent(&View(), &press);
    }
    void PressSpace() { Press(65, Qt::Key_Space); }
    void PressEnter() { Press(36, Qt::Key_Return); }

    // Lower-case letters, digits and blanks, each on its key; upper-case letters with Shift.
    void Type(std::string_view text) {
        static const char* const kRows[] = {"qwertyuiop", "asdfghjkl", "zxcvbnm"};
        static const std::uint32_t kRowStarts[] = {24, 38, 52};
        for (const char c : text) {
            if (c == ' ') {
                PressSpace();
                continue;
            }
            if (c >= '0' && c <= '9') {
                Press(c == '0' ? 19 : 10 + (c - '1'), Qt::Key_0 + (c - '0'));
                continue;
            }
            const char lower = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
            const Qt::KeyboardModifiers shift = c != lower ? Qt::ShiftModifier : Qt::NoModifier;
            for (int row = 0; row < 3; ++row) {
                if (const char* at = std::strchr(kRows[row], lower)) {
                    Press(kRowStarts[row] + static_cast<std::uint32_t>(at - kRows[row]),
                          Qt::Key_A + (lower - 'a'), shift);
                }
            }
        }
    }

    void AnswerCurrentQuestion() {
        Type(Cp932ToUnicode(View().Game().AnswerLine()).toStdString());
        PressEnter();
    }

    std::vector<DrawCall> Texts() const { return CallsOfKind(m_calls, DrawCall::Kind::Text); }
    std::optional<DrawCall> LastTextAt(QPoint pos) const {
        std::optional<DrawCall> last;
        for (const DrawCall& call : Texts()) {
            if (call.pos == pos) {
                last = call;
            }
        }
        return last;
    }
    int CountFills(const CRect& rect) const {
        int count = 0;
        for (const DrawCall& call : m_calls) {
            count += call.kind == DrawCall::Kind::Fill && call.rect == rect ? 1 : 0;
        }
        return count;
    }
    bool HasInk(const QRect& area, bool (*ink)(QColor)) const {
        return !InkBounds(View().BackBuffer(), area, ink).isNull();
    }

    QTemporaryDir m_dir;
    std::unique_ptr<FakeFrame> m_frame;
    std::vector<DrawCall> m_calls;
    std::vector<std::pair<int, int>> m_beeps;
};
