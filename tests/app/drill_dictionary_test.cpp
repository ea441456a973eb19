// The drill over the real word list in the whole program: the dictionaries' folder handed in on
// the command line, the cache folder through the environment as the desktop gives it.
#include <QTest>
#include <fstream>
#include <iterator>

#include "app/drill_commands.h"
#include "engine/drill/word_list.h"
#include "platform/message_box.h"
#include "res/resource.h"
#include "tests/app/app_fixture.h"
#include "view/keyboard_guide.h"

namespace {

std::string FileText(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class DrillDictionary : public AppTest {
  protected:
    void SetUp() override {
        AppTest::SetUp();
        m_cache = std::filesystem::path(m_dir.path().toStdString()) / "cache";
        m_previousCache = qgetenv("XDG_CACHE_HOME");
        m_bHadCache = qEnvironmentVariableIsSet("XDG_CACHE_HOME");
        qputenv("XDG_CACHE_HOME", QByteArray::fromStdString(m_cache.string()));
        SetMessageBoxHandler([this](const QString& text, unsigned) {
            m_messages << text;
            return IDOK;
        });
    }

    void TearDown() override {
        AppTest::TearDown();
        if (m_bHadCache) {
            qputenv("XDG_CACHE_HOME", m_previousCache);
        } else {
            qunsetenv("XDG_CACHE_HOME");
        }
    }

    std::filesystem::path CacheFile() const { return m_cache / "wendrake" / "drill_words"; }

    std::filesystem::path m_cache;
    QByteArray m_previousCache;
    bool m_bHadCache = false;
    QStringList m_messages;
};

TEST_F(DrillDictionary, WithoutEdictOnlyTheMessageIsShown) {
    const std::filesystem::path empty = m_cache.parent_path() / "dictionaries";
    std::filesystem::create_directories(empty);
    m_commandLine.drillDictionaries = QString::fromStdString(empty.string());
    Launch(QuestionFile({{"東京", "toukyou"}}), 2);
    ASSERT_TRUE(WaitForCaption(kKorivaneCaption));
    const std::string settings = SettingsText();
    Frame().SendCommand(ID_COURSE_DRILL);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !Frame().Drill().Preparing(); }, 10000));
    EXPECT_EQ(m_messages, QStringList{QString::fromUtf8(kDrillDictionaryMissing.data(),
                                                        kDrillDictionaryMissing.size())});
    EXPECT_FALSE(Record().m_bPlaying);
    EXPECT_EQ(Frame().windowTitle(), kKorivaneCaption);
    EXPECT_EQ(SettingsText(), settings);
    EXPECT_FALSE(std::filesystem::exists(m_cache));
}

// A cache file that is not one is made again from the dictionaries, and the drill plays, with
// the guide showing its keys.
TEST_F(DrillDictionary, ADamagedCacheIsMadeAgainAndTheDrillPlays) {
    if (!std::filesystem::exists(WordListSources().edict)) {
        GTEST_SKIP() << "edict is not installed";
    }
    std::filesystem::create_directories(CacheFile().parent_path());
    const std::string junk(4096, '\x5A');
    std::ofstream(CacheFile(), std::ios::binary) << junk;
    Launch(QuestionFile({{"東京", "toukyou"}}), 2);
    Frame().SendCommand(ID_SETTING_KEYBOARD);
    Frame().SendCommand(ID_COURSE_DRILL);
    ASSERT_TRUE(QTest::qWaitFor([&] { return Record().m_bPlaying != 0; }, 20000));
    EXPECT_TRUE(m_messages.isEmpty());
    const CKeyboardGuide* guide = Frame().findChild<CKeyboardGuide*>();
    ASSERT_NE(guide, nullptr);
    EXPECT_FALSE(guide->KeyStates().joined.empty());
    EXPECT_TRUE(guide->KeyStates().focus.has_value());
    for (int question = 0; question < 100 && Record().m_bPlaying; ++question) {
        AnswerQuestion();
    }
    EXPECT_FALSE(Record().m_bPlaying);
    EXPECT_TRUE(m_beeps.empty());
    EXPECT_EQ(Frame().windowTitle(), QStringLiteral("Korivane - おまかせドリル"));
    const std::string cache = FileText(CacheFile());
    EXPECT_NE(cache, junk);
    EXPECT_GT(cache.size(), junk.size());

    Frame().SendCommand(ID_COURSE_FREE);
    EXPECT_EQ(guide->KeyStates(), GuideKeyStates());
}

}  // namespace
