#include "view/wendrake_view.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QPointer>
#include <ctime>
#include <optional>
#include <random>

#include "engine/keyboard/keyboard_model.h"
#include "platform/back_buffer.h"
#include "platform/beep.h"
#include "platform/cp932_prefix.h"
#include "platform/dead_key_composer.h"
#include "platform/device_context.h"
#include "platform/key_press_queue.h"
#include "platform/key_translation.h"
#include "platform/map_watcher.h"
#include "platform/message_box.h"
#include "platform/point_font.h"
#include "platform/prepared_font.h"
#include "platform/text_codec.h"
#include "platform/window_timer.h"
#include "res/program_caption.h"
#include "res/resource.h"
#include "view/frame_placement.h"
#include "view/game_screen.h"
#include "view/keyboard_guide.h"
#include "view/ranking_not_stored.h"
#include "view/result_screen.h"

namespace {

constexpr int kClockPeriodMs = 100;
constexpr int kTitleDelayMs = 10;
constexpr std::chrono::milliseconds kTransitionDuration(250);
// More than a line of the view holds at 30 point even in its narrowest glyphs: a line may be many
// megabytes long, and drawing all of it would hold the window for seconds.
constexpr std::size_t kShownChars = 256;
// Window managers show a caption's first words; the window system refuses a request of megabytes.
constexpr std::size_t kCaptionChars = 256;

// Space starts the next game, so it is due between games.
KeyStroke SpaceStroke() {
    return {KeyOfCode(VK_SPACE), -1};
}

CTypingGame::RandomSource TimeSeededRandom() {
    using Engine = std::minstd_rand;
    return [engine = Engine(static_cast<Engine::result_type>(std::time(nullptr)))]() mutable {
        return static_cast<std::uint32_t>(engine());
    };
}

QString LessonCaption(const std::string& title, TextEncoding encoding) {
    return QString::fromUtf8(kCaptionName) + QString::fromUtf8(kLessonCaptionSeparator) +
           DecodePrefix(title, encoding, kCaptionChars);
}

}  // namespace

struct CWendrakeView::Private {
    Private(CWendrakeView& view, IParentFrame& parentFrame)
        : m_frame(parentFrame),
          m_buffer(view),
          m_mapWatcher(view, [this] { m_buffer.Invalidate(); }),
          m_keys([&view](const QKeyEvent& press) { view.JudgeKey(press); }),
          m_timer([&view](unsigned id) { view.OnTimer(id); }) {}

    IParentFrame& m_frame;
    CBackBuffer m_buffer;
    // A window that comes back on screen is repainted, as the window system repaints it.
    CMapWatcher m_mapWatcher;
    // Auto-repeats that pile up while a beep holds the thread are folded, not judged one by one.
    CKeyPressQueue m_keys;
    CDeadKeyComposer m_deadKeys;
    CWindowTimer m_timer;
    std::unique_ptr<CFramePlacement> m_pPlacement;
    BeepFunction m_beep = [](int frequency, int durationMs) { ::Beep(frequency, durationMs); };
    std::chrono::milliseconds m_transition = kTransitionDuration;
    // The Shift state of the key being judged, as the key event carries it.
    bool m_bShiftDown = false;
    // The answer line as drawn last, so that a hit that keeps the spelling draws nothing.
    std::string m_strAnswerShown;
    // The clock's font, prepared when the clock starts and released when it stops, so that a
    // tick neither looks the font up nor shapes its line again.
    std::optional<CPreparedFont> m_clockFont;
    QPointer<CKeyboardGuide> m_pGuide;
    // The key of the message being judged, for the guide to flash on a miss.
    int m_nPressedKey = -1;
    int m_nExtraHeight = 0;
    // Empty unless the drill is current.
    GuideKeyStates m_drillKeys;
    // Whether a timed game's results are on screen, for its ranking to be drawn beside them.
    bool m_bTimedResultShown = false;
};

CWendrakeView::CWendrakeView(IParentFrame& frame, QWidget* parent, CTypingGame::RandomSource random,
                             GamePaths paths, IFinishedGameSink* sink)
    : QWidget(parent),
      d(std::make_unique<Private>(*this, frame)),
      m_game(std::make_unique<CTypingGame>(static_cast<IGameFrontEnd&>(*this),
                                           random ? std::move(random) : TimeSeededRandom(),
                                           std::move(paths), sink)) {
    // Every pixel comes from the back buffer, so Qt need not clear the widget first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    // Keys must arrive raw: an input method would take them before they are judged.
    setAttribute(Qt::WA_InputMethodEnabled, false);
    setFocusPolicy(Qt::StrongFocus);
    setFocus();
}

CWendrakeView::~CWendrakeView() = default;

void CWendrakeView::OnInitialUpdate() {
    if (!d->m_pPlacement) {
        d->m_pPlacement = std::make_unique<CFramePlacement>(*window());
    }
    d->m_pPlacement->SetExtraHeight(d->m_nExtraHeight);
    // The frame is moved with repainting, which brings the idle screen (or black mid-game).
    d->m_buffer.Invalidate();
    d->m_timer.SetTimer(TIMER_TITLE, kTitleDelayMs);
}

bool CWendrakeView::OnCmdMsg(unsigned id, CCmdUI* pCmdUI) {
    if (id != ID_TYPING_START) {
        return false;
    }
    if (pCmdUI != nullptr) {
        pCmdUI->Enable(m_game->OnUpdateTypingStart());
        return true;
    }
    if (m_bDrillCurrent) {
        d->m_frame.SendCommand(ID_COURSE_DRILL);
        return true;
    }
    m_game->OnTypingStart();
    // A start refused for a lesson may have made another lesson, or free practice, current.
    if (m_game->OnUpdateTypingStart()) {
        ShowIdleCaption();
    }
    return true;
}

void CWendrakeView::OnPracticeStart(std::string_view weakKeys) {
    // A practice game is no drill, whatever the start command plays.
    ShowDrillKeys({});
    m_game->OnPracticeStart(weakKeys);
}

void CWendrakeView::OnDrillStart(GameQuestions questions) {
    m_game->OnDrillStart(std::move(questions));
}

void CWendrakeView::SetDrillCurrent(bool current) {
    m_bDrillCurrent = current;
    if (!current) {
        ShowDrillKeys({});
    }
}

void CWendrakeView::ShowDrillKeys(GuideKeyStates states) {
    d->m_drillKeys = std::move(states);
    if (d->m_pGuide) {
        d->m_pGuide->SetKeyStates(d->m_drillKeys);
    }
}

void CWendrakeView::ShowDrillLine(const std::string& line) {
    CDC dc(d->m_buffer);
    DrawDrillLine(dc, QString::fromStdString(line));
}

const QImage& CWendrakeView::BackBuffer() const {
    return d->m_buffer.Image();
}

void CWendrakeView::AttachKeyboardGuide(CKeyboardGuide* guide) {
    if (d->m_pGuide) {
        disconnect(d->m_pGuide, nullptr, this, nullptr);
    }
    d->m_pGuide = guide;
    if (guide != nullptr) {
        connect(guide, &CKeyboardGuide::LegendsChanged, this, [this] { FollowGuide(); });
        guide->SetKeyStates(d->m_drillKeys);
    }
    d->m_nExtraHeight = guide != nullptr ? guide->height() : 0;
    if (d->m_pPlacement) {
        d->m_pPlacement->SetExtraHeight(d->m_nExtraHeight);
    }
    FollowGuide();
}

void CWendrakeView::FollowGuide(int missedKey) {
    if (!d->m_pGuide) {
        return;
    }
    const IAnswerJudge* judge = m_game->Record().m_bPlaying != 0 ? &m_game->Judge() : nullptr;
    // Keys that type something other than characters show what they type.
    const CKeyLegends* legends = judge != nullptr ? judge->KeyLegends() : nullptr;
    d->m_pGuide->SetGameLegends(legends);
    // A dead key waiting for Space to type the character due lights Space.
    const bool completing = judge != nullptr && legends == nullptr &&
                            d->m_deadKeys.Pending() != 0 && d->m_deadKeys.Pending() == judge->Due();
    const KeyStroke due =
        judge == nullptr || completing ? SpaceStroke() : judge->DueStroke(d->m_pGuide->Legends());
    d->m_pGuide->Show(due, missedKey);
}

void CWendrakeView::SetBeepFunction(BeepFunction beep) {
    d->m_beep = std::move(beep);
}

void CWendrakeView::SetTransitionDuration(std::chrono::milliseconds duration) {
    d->m_transition = duration;
}

bool CWendrakeView::event(QEvent* event) {
    switch (event->type()) {
        case QEvent::ShortcutOverride:
            // Claiming the key keeps the frame's shortcuts from acting on it before it is judged;
            // Alt combinations, which are never judged, are left to the menu's mnemonics.
            if (!static_cast<QKeyEvent*>(event)->modifiers().testFlag(Qt::AltModifier)) {
                event->accept();
                return true;
            }
            break;
        case QEvent::KeyPress:
            // Judged before QWidget::event, whose focus handling would take Tab and Backtab.
            d->m_keys.Receive(*static_cast<QKeyEvent*>(event));
            event->accept();
            return true;
        default:
            break;
    }
    return QWidget::event(event);
}

void CWendrakeView::JudgeKey(const QKeyEvent& event) {
    // Dead keys are the layout's way only where the layout's characters are judged; elsewhere a
    // dead key is the JIS key it sits on.
    const bool composing = m_game->Record().m_bPlaying != 0 && m_game->TypesLayoutCharacters();
    if (!composing) {
        d->m_deadKeys.Reset();
    }
    const std::optional<KeyMessage> msg =
        composing ? d->m_deadKeys.Translate(event) : KeyMessageFromEvent(event);
    d->m_bShiftDown = event.modifiers().testFlag(Qt::ShiftModifier);
    if (msg) {
        d->m_nPressedKey = KeyOfCode(msg->wParam);
        m_game->PreTranslateMessage(*msg);
        d->m_frame.PreTranslateMessage(*msg, event.modifiers());
    }
    FollowGuide();
}

void CWendrakeView::paintEvent(QPaintEvent* event) {
    d->m_buffer.Fit();
    const QRegion requested = d->m_buffer.TakeRequestedRegion(event->region());
    if (!requested.isEmpty()) {
        CDC dc(d->m_buffer, requested);
        OnDraw(dc);
    }
    QPainter painter(this);
    d->m_buffer.PaintOnto(painter, event->region());
}

void CWendrakeView::resizeEvent(QResizeEvent* event) {
    d->m_buffer.Fit();
    QWidget::resizeEvent(event);
}

void CWendrakeView::showEvent(QShowEvent* event) {
    setFocus();
    QWidget::showEvent(event);
}

void CWendrakeView::OnTimer(unsigned nIDEvent) {
    if (nIDEvent == TIMER_TITLE) {
        d->m_timer.KillTimer(TIMER_TITLE);
        ShowIdleCaption();
    }
    // A menu or a modal window takes the keys from the game, so a lesson's clock waits for it.
    if (nIDEvent == TIMER_CLOCK &&
        !(m_game->ClockStopsForOtherWindows() && (QApplication::activePopupWidget() != nullptr ||
                                                  QApplication::activeModalWidget() != nullptr))) {
        m_game->OnClockTick();
    }
}

void CWendrakeView::ShowIdleCaption() {
    if (m_bDrillCurrent) {
        window()->setWindowTitle(LessonCaption(kDrillCaptionTitle, TextEncoding::Utf8));
        return;
    }
    const LessonFile* lesson = m_game->CurrentLesson();
    window()->setWindowTitle(
        lesson == nullptr ? QString::fromUtf8(kCaptionName) + QString::fromUtf8(kIdleCaptionTail)
                          : LessonCaption(lesson->header.title, lesson->encoding));
}

void CWendrakeView::OnDraw(CDC& dc) {
    d->m_bTimedResultShown = false;
    DrawIdleScreen(dc, ClientRect(), m_game->Record().m_bPlaying != 0);
}

CRect CWendrakeView::ClientRect() const {
    return CRect{0, 0, width(), height()};
}

void CWendrakeView::DrawTransition() {
    d->m_bTimedResultShown = false;
    if (d->m_pGuide) {
        d->m_pGuide->Show({});
    }
    CDC dc(d->m_buffer);
    DrawTransitionBar(dc, d->m_transition);
}

void CWendrakeView::DrawQuestion() {
    const std::string& question = m_game->QuestionLine();
    const std::string& answer = m_game->AnswerLine();
    const TextEncoding encoding = m_game->Encoding();
    QString caption = DecodePrefix(question, encoding, kCaptionChars) + ' ' +
                      DecodePrefix(answer, encoding, kCaptionChars);
    caption.truncate(static_cast<qsizetype>(kCaptionChars));
    FollowGuide();
    CDC dc(d->m_buffer);
    DrawQuestionLine(dc, DecodePrefix(question, encoding, kShownChars));
    window()->setWindowTitle(caption);
    if (const IAnswerJudge& judge = m_game->Judge(); judge.TypesKana()) {
        DrawKanaAnswerLine(dc, DecodePrefix(judge.Spelling(), TextEncoding::Utf8, kShownChars));
    } else {
        DrawAnswerLine(dc, DecodePrefix(answer, encoding, kShownChars));
    }
    d->m_strAnswerShown = answer;
}

void CWendrakeView::DrawClock() {
    const GameRecord& record = m_game->Record();
    CDC dc(d->m_buffer);
    if (d->m_clockFont) {
        dc.SelectObject(*d->m_clockFont);
    }
    if (m_game->IsTimed()) {
        DrawCountdownLine(dc, record.m_fTime, m_game->SecondsLeft());
        return;
    }
    DrawClockLine(dc, record.m_fTime, record.m_nRemain);
}

void CWendrakeView::DrawTyped(const std::string& typed, bool miss) {
    // Before the beep that follows a miss, so that the pressed key flashes at once.
    FollowGuide(miss ? d->m_nPressedKey : -1);
    CDC dc(d->m_buffer);
    if (m_game->Judge().TypesKana()) {
        DrawKanaTypedText(dc, DecodePrefix(typed, TextEncoding::Utf8, kShownChars), miss);
        return;
    }
    DrawTypedText(dc, Cp932PrefixToUnicode(typed, kShownChars), miss);
}

void CWendrakeView::DrawAnswer(const std::string& spelling) {
    if (spelling == d->m_strAnswerShown) {
        return;
    }
    CDC dc(d->m_buffer);
    RedrawAnswerLine(dc, Cp932PrefixToUnicode(spelling, kShownChars));
    d->m_strAnswerShown = spelling;
}

void CWendrakeView::GuideToStart() {
    if (d->m_pGuide) {
        d->m_pGuide->SetGameLegends(nullptr);
        d->m_pGuide->Show(SpaceStroke());
    }
}

void CWendrakeView::ShowResult(const ScoreSheet& sheet) {
    GuideToStart();
    CDC dc(d->m_buffer);
    DrawResultScreen(dc, ClientRect(), sheet);
}

void CWendrakeView::ShowTimedResult(const ScoreSheet& sheet, const TimedResult& timed) {
    GuideToStart();
    CDC dc(d->m_buffer);
    DrawTimedResultScreen(dc, ClientRect(), sheet, timed);
    d->m_bTimedResultShown = true;
    // A timed game is a lesson's, named in the caption as a lesson's results are.
    ShowIdleCaption();
}

void CWendrakeView::SetTimedRanking(const TimedRanking& ranking, std::int32_t place) {
    if (!d->m_bTimedResultShown) {
        return;
    }
    CDC dc(d->m_buffer);
    DrawTimedRankingLines(dc, ranking, place);
}

void CWendrakeView::ShowLessonResult(const LessonOutcome& outcome) {
    CDC dc(d->m_buffer);
    DrawLessonLine(dc, QString::fromStdString(LessonResultLine(outcome)));
    window()->setWindowTitle(LessonCaption(outcome.title, outcome.encoding));
}

void CWendrakeView::DrawRanking(std::int32_t place, const RankingScores& scores) {
    CDC dc(d->m_buffer);
    DrawRankingLines(dc, place, scores);
}

void CWendrakeView::ReportRankingNotStored(ProfileWrite why) {
    AfxMessageBox(RankingNotStoredText(why), MB_ICONWARNING);
}

int CWendrakeView::ShowMessageBox(std::string_view text, unsigned style) {
    return AfxMessageBox(QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())),
                         style);
}

void CWendrakeView::Beep(int frequency, int durationMs) {
    d->m_beep(frequency, durationMs);
}

void CWendrakeView::SetClockTimer() {
    d->m_clockFont.emplace(DefaultGuiFont(), d->m_buffer.Image());
    d->m_timer.SetTimer(TIMER_CLOCK, kClockPeriodMs);
}

void CWendrakeView::KillClockTimer() {
    d->m_timer.KillTimer(TIMER_CLOCK);
    d->m_clockFont.reset();
}

bool CWendrakeView::IsShiftDown() const {
    return d->m_bShiftDown;
}

void CWendrakeView::SendStartCommand() {
    d->m_frame.SendCommand(ID_TYPING_START);
}
