#include "dialogs/statistics/statistics_wnd.h"

#include <QButtonGroup>
#include <QDateTime>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStackedWidget>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <utility>

#include "dialogs/statistics/keyboard_heat_map.h"
#include "dialogs/statistics/trend_chart.h"
#include "engine/base/finished_game.h"
#include "engine/history/utc_time.h"
#include "engine/kana/kana_keys.h"

namespace {

QTreeWidget* MakeList(const QString& name, const QStringList& headers) {
    auto* list = new QTreeWidget;
    list->setObjectName(name);
    list->setRootIsDecorated(false);
    list->setHeaderLabels(headers);
    list->header()->setStretchLastSection(false);
    list->header()->setSectionResizeMode(0, QHeaderView::Stretch);
    list->setUniformRowHeights(true);
    // Room for all ten rows without scrolling.
    list->setMinimumHeight(list->fontMetrics().height() * 14);
    return list;
}

// A row of checkable buttons, one of a group each, with the chosen one checked.
template <typename Choice, std::size_t N>
QHBoxLayout* ButtonRow(QButtonGroup& group, const std::pair<const char*, Choice> (&buttons)[N],
                       Choice chosen) {
    auto* row = new QHBoxLayout;
    for (const auto& [text, choice] : buttons) {
        auto* button = new QPushButton(QString::fromUtf8(text));
        button->setCheckable(true);
        button->setChecked(choice == chosen);
        group.addButton(button, static_cast<int>(choice));
        row->addWidget(button);
    }
    row->addStretch();
    return row;
}

QWidget* Titled(QLabel* title, QWidget* content) {
    auto* box = new QWidget;
    auto* layout = new QVBoxLayout(box);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(title);
    layout->addWidget(content);
    return box;
}

QWidget* Titled(const QString& title, QWidget* content) {
    return Titled(new QLabel(title), content);
}

QString HeatMapTitle(HeatMapMeasure measure) {
    return measure == HeatMapMeasure::AverageTime ? QStringLiteral("キーごとの平均時間 (30 日間)")
                                                  : QStringLiteral("キーごとのミス率 (30 日間)");
}

// The tallest the window opens, its frame and a desktop panel aside, so that it fits a screen
// 768 pixels tall; the rest of the page scrolls.
constexpr int kOpeningHeight = 640;

}  // namespace

QString KanaKeyName(unsigned char keystroke) {
    const char stroke = static_cast<char>(keystroke);
    if (keystroke == kEnterCharacter) {
        return QStringLiteral("Enter");
    }
    if (const char32_t kana = KanaOfKeystroke(stroke)) {
        return QString::fromUcs4(&kana, 1);
    }
    const PhysicalKeystroke key = PhysicalKeyOf(stroke);
    const char32_t plain = KanaOfKeystroke(KanaKeystroke(key.virtualKey, false));
    if (key.virtualKey == 0 || plain == 0) {
        return QStringLiteral("ほかのキー");
    }
    return QStringLiteral("Shift+") + QString::fromUcs4(&plain, 1);
}

CStatisticsWnd::CStatisticsWnd(IStatisticsReader& reader, QWidget* parent, Clock clock)
    : QWidget(parent, Qt::Window),
      m_reader(reader),
      m_clock(clock ? std::move(clock) : Clock([] { return std::time(nullptr); })),
      m_pPages(new QStackedWidget),
      m_pMessage(new QLabel),
      m_pClassState(new QLabel),
      m_pChartArea(new QStackedWidget),
      m_pEmpty(new QLabel(
          QStringLiteral("まだ記録がありません。ゲームを終えると、ここに記録が表示されます。"))),
      m_pRanges(new QButtonGroup(this)),
      m_pKeyKinds(new QButtonGroup(this)),
      m_pMeasures(new QButtonGroup(this)),
      m_pHeatMapTitle(new QLabel(HeatMapTitle(m_measure))),
      m_pChart(new CTrendChart),
      m_pHeatMap(new CKeyboardHeatMap),
      m_pConfusions(MakeList(QStringLiteral("confusions"),
                             {QStringLiteral("打ち間違い"), QStringLiteral("回数")})),
      m_pSlowest(
          MakeList(QStringLiteral("slowest"),
                   {QStringLiteral("問題"), QStringLiteral("平均"), QStringLiteral("回数")})),
      m_pTimed(MakeList(QStringLiteral("timedGames"),
                        {QStringLiteral("レッスン"), QStringLiteral("制限時間"),
                         QStringLiteral("記録"), QStringLiteral("日時")})) {
    setWindowTitle(QStringLiteral("統計"));
    m_pMessage->setObjectName(QStringLiteral("message"));
    m_pMessage->setAlignment(Qt::AlignCenter);
    m_pMessage->setWordWrap(true);
    QWidget* page = MakeStatisticsPage();
    auto* scroll = new QScrollArea;
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setWidget(page);
    m_pPages->addWidget(scroll);
    m_pPages->addWidget(m_pMessage);
    m_pClassState->setObjectName(QStringLiteral("classState"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_pClassState);
    layout->addWidget(m_pPages);
    const QSize whole = page->sizeHint();
    int height = std::min(whole.height(), kOpeningHeight);
    if (const QScreen* shown = screen()) {
        height = std::min(height, shown->availableGeometry().height() * 5 / 6);
    }
    resize(whole.width() + scroll->verticalScrollBar()->sizeHint().width() +
               layout->contentsMargins().left() + layout->contentsMargins().right(),
           height);
    Refresh();
}

QWidget* CStatisticsWnd::MakeStatisticsPage() {
    auto* page = new QWidget;
    const std::pair<const char*, TrendRange> kRanges[] = {
        {"7 日間", TrendRange::Week}, {"30 日間", TrendRange::Month}, {"すべて", TrendRange::All}};
    QHBoxLayout* ranges = ButtonRow(*m_pRanges, kRanges, m_range);
    connect(m_pRanges, &QButtonGroup::idClicked, this,
            [this](int id) { SetRange(static_cast<TrendRange>(id)); });
    m_pChart->setMinimumHeight(260);
    m_pEmpty->setObjectName(QStringLiteral("empty"));
    m_pEmpty->setAlignment(Qt::AlignCenter);
    m_pEmpty->setWordWrap(true);
    m_pChartArea->setObjectName(QStringLiteral("chartArea"));
    m_pChartArea->addWidget(m_pChart);
    m_pChartArea->addWidget(m_pEmpty);

    const std::pair<const char*, HistoryKeys> kKinds[] = {{"ローマ字", HistoryKeys::Characters},
                                                          {"かな", HistoryKeys::Kana}};
    QHBoxLayout* kinds = ButtonRow(*m_pKeyKinds, kKinds, m_keyKind);
    connect(m_pKeyKinds, &QButtonGroup::idClicked, this,
            [this](int id) { SetKeyKind(static_cast<HistoryKeys>(id)); });
    const std::pair<const char*, HeatMapMeasure> kMeasures[] = {
        {"ミス率", HeatMapMeasure::MissRate}, {"平均時間", HeatMapMeasure::AverageTime}};
    for (const auto& [text, measure] : kMeasures) {
        auto* button = new QRadioButton(QString::fromUtf8(text));
        button->setChecked(measure == m_measure);
        m_pMeasures->addButton(button, static_cast<int>(measure));
        kinds->addWidget(button);
    }
    connect(m_pMeasures, &QButtonGroup::idClicked, this,
            [this](int id) { SetMeasure(static_cast<HeatMapMeasure>(id)); });

    auto* lists = new QHBoxLayout;
    lists->addWidget(Titled(QStringLiteral("よくある打ち間違い (30 日間)"), m_pConfusions));
    lists->addWidget(Titled(QStringLiteral("時間のかかった問題 (30 日間)"), m_pSlowest), 2);

    auto* layout = new QVBoxLayout(page);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addLayout(ranges);
    layout->addWidget(m_pChartArea);
    layout->addLayout(kinds);
    layout->addWidget(Titled(m_pHeatMapTitle, m_pHeatMap), 0);
    layout->addLayout(lists);
    layout->addWidget(Titled(QStringLiteral("時間制限のあるゲーム (最新 10 回)"), m_pTimed));
    return page;
}

void CStatisticsWnd::Refresh() {
    const QString classState = m_reader.ClassStateText();
    m_pClassState->setText(classState);
    m_pClassState->setVisible(!classState.isEmpty());
    const std::string since = IsoUtcDaysBefore(m_clock(), kRecentDays);
    const auto statistics = m_reader.ReadStatistics(since, m_keyKind);
    const auto games = statistics ? m_reader.GameCount() : std::nullopt;
    // The key times are read only while the keyboard shows them.
    const bool timesShown = m_measure == HeatMapMeasure::AverageTime;
    const auto times = games && timesShown ? m_reader.ReadKeyTimes(since, m_keyKind) : std::nullopt;
    const auto timed = games ? m_reader.LatestTimedGames() : std::nullopt;
    if (!games || (timesShown && !times) || !timed) {
        ShowMessage();
        return;
    }
    ShowStatistics(*statistics);
    if (times) {
        m_pHeatMap->SetKeyTimes(*times);
    }
    m_pHeatMap->SetMeasure(m_measure);
    m_pHeatMapTitle->setText(HeatMapTitle(m_measure));
    ShowTimedGames(*timed);
    m_pChartArea->setCurrentWidget(*games == 0 ? static_cast<QWidget*>(m_pEmpty) : m_pChart);
    SetRange(m_range);
}

void CStatisticsWnd::SetRange(TrendRange range) {
    m_range = range;
    m_pRanges->button(static_cast<int>(range))->setChecked(true);
    const std::time_t now = m_clock();
    const std::time_t from = TrendRangeStart(range, now);
    const auto trend = m_reader.ReadTrend(range == TrendRange::All ? "" : IsoUtc(from));
    if (!trend) {
        ShowMessage();
        return;
    }
    m_pChart->SetPoints(*trend, range, now);
    m_pMessage->clear();
    m_pPages->setCurrentIndex(0);
}

void CStatisticsWnd::SetKeyKind(HistoryKeys kind) {
    m_keyKind = kind;
    m_pKeyKinds->button(static_cast<int>(kind))->setChecked(true);
    Refresh();
}

void CStatisticsWnd::SetMeasure(HeatMapMeasure measure) {
    m_measure = measure;
    m_pMeasures->button(static_cast<int>(measure))->setChecked(true);
    Refresh();
}

void CStatisticsWnd::ShowMessage() {
    m_pMessage->setText(m_reader.UnreadableText());
    m_pPages->setCurrentWidget(m_pMessage);
}

void CStatisticsWnd::ShowStatistics(const HistoryStatistics& statistics) {
    const bool kana = m_keyKind == HistoryKeys::Kana;
    m_pHeatMap->SetKana(kana);
    m_pHeatMap->SetFigures(statistics.keys);
    m_pConfusions->clear();
    const auto name = [this, kana](unsigned char key) {
        return kana ? KanaKeyName(key) : KeyName(key);
    };
    for (const Confusion& confusion : statistics.confusions) {
        m_pConfusions->addTopLevelItem(new QTreeWidgetItem(
            {QStringLiteral("%1 のところで %2").arg(name(confusion.due), name(confusion.typed)),
             QStringLiteral("%1 回").arg(confusion.count)}));
    }
    m_pSlowest->clear();
    for (const SlowQuestion& question : statistics.slowest) {
        m_pSlowest->addTopLevelItem(new QTreeWidgetItem(
            {m_reader.Decode(question.question, question.encoding) + QStringLiteral("  ") +
                 m_reader.Decode(question.answer, question.encoding),
             QStringLiteral("%1 秒").arg(question.seconds, 0, 'f', 1),
             QStringLiteral("%1 回").arg(question.asked)}));
    }
}

void CStatisticsWnd::ShowTimedGames(const std::vector<TimedGame>& games) {
    m_pTimed->clear();
    for (const TimedGame& game : games) {
        const QDateTime started =
            QDateTime::fromString(QString::fromStdString(game.startedAt), Qt::ISODate);
        m_pTimed->addTopLevelItem(new QTreeWidgetItem(
            {QString::fromStdString(game.lesson), QStringLiteral("%1 秒").arg(game.timed.timeLimit),
             TimedResultText(game.timed),
             started.toLocalTime().toString(QStringLiteral("yyyy/MM/dd HH:mm"))}));
    }
}

QString TimedResultText(const TimedResult& timed) {
    if (timed.scoring == TimedScoring::Exam) {
        return QStringLiteral("純字数 %1 (%2 相当)")
            .arg(timed.score, 0, 'f', 0)
            .arg(QString::fromStdString(timed.grade));
    }
    return QStringLiteral("スコア %1").arg(timed.score, 0, 'f', 0);
}

QString CStatisticsWnd::KeyName(unsigned char character) const {
    if (character == kEnterCharacter) {
        return QStringLiteral("Enter");
    }
    if (character == ' ') {
        return QStringLiteral("Space");
    }
    return m_reader.Decode(std::string_view(reinterpret_cast<const char*>(&character), 1),
                           TextEncoding::Cp932);
}

QString CStatisticsWnd::Message() const {
    return m_pMessage->text();
}

QString CStatisticsWnd::ChartText() const {
    return m_pChartArea->currentWidget() == m_pEmpty ? m_pEmpty->text() : QString();
}
