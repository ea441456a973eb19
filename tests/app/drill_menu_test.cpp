// The drill of the Course menu in the whole program, over a coach of fixture words: the item
// after the lessons' items, the words prepared while the window goes on, the drill's game, its
// line below the results and its caption, the player's message when no drill can be made, and
// the way back to free practice.
#include <QMenu>
#include <QMenuBar>
#include <QProgressDialog>
#include <QTest>
#include <atomic>
#include <chrono>
#include <memory>
#include <thread>

#include "app/drill_commands.h"
#include "platform/message_box.h"
#include "res/resource.h"
#include "tests/app/app_fixture.h"

namespace {

const QString kDrillCaption = QStringLiteral("Korivane - おまかせドリル");
constexpr char kMissingText[] = "ドリルの単語辞書 (edict) が見つかりません。";

// What the tests see of the coach after the frame owns it.
struct CoachLog {
    std::atomic<bool> hold{false};
    std::atomic<int> prepared{0};
    DrillMode mode = DrillMode::Romaji;
    std::vector<KeyTimes> games;
};

class FixtureCoach : public IDrillCoach {
  public:
    FixtureCoach(CoachLog& log, std::optional<std::string> problem)
        : m_log(log), m_problem(std::move(problem)) {}

    std::optional<std::string> Prepare(DrillMode mode, const Progress& progress) override {
        while (m_log.hold) {
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        progress(100);
        m_log.mode = mode;
        m_log.prepared += 1;
        return m_problem;
    }

    std::vector<DrillQuestion> Questions() override {
        std::vector<DrillQuestion> questions;
        for (int i = 0; i < kDrillQuestions; ++i) {
            questions.push_back({&m_words[i % 3], &m_words[(i + 1) % 3], &m_words[(i + 2) % 3]});
        }
        return questions;
    }

    GuideKeyStates KeyStates() const override { return {}; }

    DrillStanding AfterGame(const KeyTimes& times) override {
        m_log.games.push_back(times);
        return {"uiaonk", 's', 'k', {true, 412.0, 4.2, false}, 343.0, 3.0};
    }

  private:
    CoachLog& m_log;
    std::optional<std::string> m_problem;
    const DrillWord m_words[3] = {
        {"家", "いえ", "ie", {}, 2}, {"青", "あお", "ao", {}, 1}, {"鵜", "うう", "uu", {}, 8}};
};

class DrillMenu : public AppTest {
  protected:
    void SetUp() override {
        AppTest::SetUp();
        SetMessageBoxHandler([this](const QString& text, unsigned) {
            m_messages << text;
            return IDOK;
        });
    }

    void LaunchWith(std::optional<std::string> problem = std::nullopt) {
        Launch(QuestionFile({{"東京", "toukyou"}}), 2);
        Frame().Drill().SetCoach(std::make_unique<FixtureCoach>(m_log, std::move(problem)));
    }

    QMenu* CoursePopup() { return Frame().menuBar()->actions().at(3)->menu(); }

    QAction* DrillItem() {
        QMenu* course = CoursePopup();
        emit course->aboutToShow();
        return course->actions().back();
    }

    bool WaitForGame() {
        return QTest::qWaitFor([&] { return Record().m_bPlaying != 0; }, 10000);
    }

    // Whether the results show the drill's line, in its yellow below the score sheet.
    bool ShowsDrillLine() {
        const QImage& screen = View().BackBuffer();
        for (int y = 232; y < 270; ++y) {
            for (int x = 0; x < 400; ++x) {
                if (screen.pixelColor(x, y) == QColor(255, 255, 0)) {
                    return true;
                }
            }
        }
        return false;
    }

    void AnswerAll() {
        for (int question = 0; question < 100 && Record().m_bPlaying; ++question) {
            AnswerQuestion();
        }
    }

    CoachLog m_log;
    QStringList m_messages;
};

TEST_F(DrillMenu, ItemFollowsTheLessonsItemsAndWaitsForTheGameToEnd) {
    LaunchWith();
    QAction* item = DrillItem();
    EXPECT_EQ(item->text(), QStringLiteral("おまかせドリル(&D)"));
    EXPECT_EQ(CoursePopup()->actions().at(2)->text(), QStringLiteral("自由練習(&F)"));
    EXPECT_TRUE(item->isEnabled());
    PressKey(kXKeySpace);
    ASSERT_TRUE(Record().m_bPlaying);
    EXPECT_FALSE(DrillItem()->isEnabled());
}

TEST_F(DrillMenu, PlaysTenQuestionsOfTheWordsAndShowsTheLineAndTheCaption) {
    LaunchWith();
    Frame().SendCommand(ID_COURSE_DRILL);
    ASSERT_TRUE(WaitForGame());
    EXPECT_EQ(m_log.mode, DrillMode::Romaji);
    EXPECT_EQ(View().Game().QuestionLine(), "家 青 鵜");
    EXPECT_EQ(View().Game().AnswerLine(), "ie ao uu");
    EXPECT_EQ(Record().m_nMaxQ, kDrillQuestions);
    AnswerAll();
    ASSERT_EQ(m_log.games.size(), 1u);
    // Every question holds ie once.
    EXPECT_EQ(m_log.games[0].timed[static_cast<unsigned char>('e')], kDrillQuestions);
    EXPECT_TRUE(ShowsDrillLine());
    EXPECT_EQ(Frame().windowTitle(), kDrillCaption);

    // Space plays the drill again, until free practice is chosen.
    PressKey(kXKeySpace);
    ASSERT_TRUE(WaitForGame());
    EXPECT_EQ(m_log.prepared, 2);
    EXPECT_EQ(View().Game().AnswerLine(), "ie ao uu");
    AnswerAll();
    Frame().SendCommand(ID_COURSE_FREE);
    EXPECT_EQ(Frame().windowTitle(), kKorivaneCaption);
    PressKey(kXKeySpace);
    EXPECT_EQ(View().Game().AnswerLine(), "toukyou");
    EXPECT_EQ(m_log.prepared, 2);
}

TEST_F(DrillMenu, AFreeGameShowsNoDrillLine) {
    LaunchWith();
    PlayWholeGame();
    EXPECT_FALSE(ShowsDrillLine());
    EXPECT_TRUE(m_log.games.empty());
}

TEST_F(DrillMenu, KanaInputPreparesTheKanaDrill) {
    Launch(QuestionFile({{"東京", "toukyou"}}), 2);
    Frame().SendCommand(ID_SETTING_KANA);
    Frame().Drill().SetCoach(std::make_unique<FixtureCoach>(m_log, std::nullopt));
    Frame().SendCommand(ID_COURSE_DRILL);
    ASSERT_TRUE(WaitForGame());
    EXPECT_EQ(m_log.mode, DrillMode::Kana);
    EXPECT_EQ(View().Game().Judge().Spelling(), "いえあおうう");
}

// The window goes on while the words are prepared; a progress window comes only when it takes
// long, and the item waits for it.
TEST_F(DrillMenu, TheWindowGoesOnWhileTheWordsArePrepared) {
    LaunchWith();
    m_log.hold = true;
    Frame().SendCommand(ID_COURSE_DRILL);
    EXPECT_TRUE(Frame().Drill().Preparing());
    EXPECT_FALSE(DrillItem()->isEnabled());
    EXPECT_EQ(Frame().findChild<QProgressDialog*>()->isVisible(), false);
    EXPECT_TRUE(QTest::qWaitFor(
        [&] {
            const auto* progress = Frame().findChild<QProgressDialog*>();
            return progress != nullptr && progress->isVisible();
        },
        5000));
    EXPECT_FALSE(Record().m_bPlaying);
    m_log.hold = false;
    ASSERT_TRUE(WaitForGame());
    EXPECT_TRUE(QTest::qWaitFor([&] { return Frame().findChild<QProgressDialog*>() == nullptr; }));
}

TEST_F(DrillMenu, WithoutTheDictionaryOnlyTheMessageIsShown) {
    LaunchWith(kMissingText);
    ASSERT_TRUE(WaitForCaption(kKorivaneCaption));
    Frame().SendCommand(ID_COURSE_DRILL);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !Frame().Drill().Preparing(); }));
    EXPECT_EQ(m_messages, QStringList{QString::fromUtf8(kMissingText)});
    EXPECT_FALSE(Record().m_bPlaying);
    EXPECT_EQ(Frame().windowTitle(), kKorivaneCaption);
    // The start command still plays the question file.
    PressKey(kXKeySpace);
    EXPECT_EQ(View().Game().AnswerLine(), "toukyou");
}

}  // namespace
