#include "tests/app/app_fixture.h"

#include <QApplication>
#include <QKeyEvent>
#include <QTest>
#include <chrono>
#include <fstream>
#include <sstream>
#include <string_view>

#include "platform/message_box.h"

namespace {

// Rows of the main keyboard, each with the X keycode of its first key.
struct KeyRow {
    int firstKeycode;
    std::string_view keys;
};
constexpr KeyRow kKeyRows[] = {
    {10, "1234567890-^"}, {24, "qwertyuiop@["}, {38, "asdfghjkl;:"}, {52, "zxcvbnm,./"}};

void WriteFile(const std::filesystem::path& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary);
    out << bytes;
}

}  // namespace

int XKeycodeFor(char c) {
    if (c == ' ') {
        return kXKeySpace;
    }
    for (const KeyRow& row : kKeyRows) {
        const std::size_t at = row.keys.find(c);
        if (at != std::string_view::npos) {
            return row.firstKeycode + static_cast<int>(at);
        }
    }
    ADD_FAILURE() << "no key for '" << c << "'";
    return kXKeySpace;
}

std::string QuestionFile(const std::vector<std::pair<std::string, std::string>>& pairs) {
    std::string text;
    for (const auto& [question, answer] : pairs) {
        text += question + "\r\n" + answer + "\r\n";
    }
    return text;
}

void AppTest::SetUp() {
    ASSERT_TRUE(m_dir.isValid());
    const std::filesystem::path dir = m_dir.path().toStdString();
    m_paths = {dir / "q.txt", dir / "info.ini"};
}

void AppTest::TearDown() {
    SetMessageBoxHandler({});
    m_app.reset();
}

void AppTest::Launch(const std::string& questions, std::optional<int> maxQ) {
    WriteFile(m_paths.questions, questions);
    if (maxQ) {
        WriteFile(m_paths.settings, "[QUESTION]\r\nMAX_Q=" + std::to_string(*maxQ) + "\r\n");
    }
    // A draw of 2k picks pair k.
    m_app = std::make_unique<CWendrakeApp>([this] { return 2 * m_nextPair++; }, m_paths);
    ASSERT_TRUE(m_app->InitInstance(m_commandLine));
    View().SetBeepFunction([this](int frequency, int) { m_beeps.push_back(frequency); });
    View().SetTransitionDuration(std::chrono::milliseconds(0));
}

void AppTest::PressKey(int xKeycode, Qt::KeyboardModifiers modifiers) {
    // The key's Qt code and text do not matter: the view reads the scan code alone.
    QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, modifiers, xKeycode, 0, 0);
    QApplication::sendEvent(&View(), &press);
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, modifiers, xKeycode, 0, 0);
    QApplication::sendEvent(&View(), &release);
}

void AppTest::AnswerQuestion() {
    for (const char c : View().Game().AnswerLine()) {
        PressKey(XKeycodeFor(c));
    }
    PressKey(kXKeyReturn);
}

void AppTest::PlayWholeGame() {
    PressKey(kXKeySpace);
    ASSERT_TRUE(Record().m_bPlaying);
    for (int question = 0; question < 1000 && Record().m_bPlaying; ++question) {
        AnswerQuestion();
    }
    ASSERT_FALSE(Record().m_bPlaying);
}

bool AppTest::WaitForCaption(const QString& caption) {
    return QTest::qWaitFor([&] { return Frame().windowTitle() == caption; }, 10000);
}

std::string AppTest::SettingsText() const {
    std::ifstream in(m_paths.settings, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}
