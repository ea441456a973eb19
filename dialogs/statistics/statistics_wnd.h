// The statistics window, modeless and of its own: the trend of speed and accuracy, the
// keyboard shaded by the last 30 days' misses or key times, the ten most frequent confusions, the
// ten slowest questions and the latest timed games, or the reason the history cannot be read.
#pragma once

#include <QWidget>
#include <ctime>
#include <functional>

#include "dialogs/statistics/keyboard_heat_map.h"
#include "dialogs/statistics/statistics_reader.h"
#include "dialogs/statistics/trend_chart.h"

class QButtonGroup;
class QLabel;
class QStackedWidget;
class QTreeWidget;

class CStatisticsWnd : public QWidget {
    Q_OBJECT

  public:
    using Clock = std::function<std::time_t()>;

    // The reader must outlive the window; an empty clock reads the system's.
    explicit CStatisticsWnd(IStatisticsReader& reader, QWidget* parent = nullptr, Clock clock = {});

    // Reads the history again and shows it; the chart keeps its range.
    void Refresh();
    // The chart's range, as its buttons set it.
    void SetRange(TrendRange range);
    // Whose keys the keyboard and the confusions show, romaji or kana games', as the buttons
    // above the keyboard set it; reads the history again.
    void SetKeyKind(HistoryKeys kind);
    // What the keyboard's shades tell, as the choice beside it sets it; reads the history again.
    void SetMeasure(HeatMapMeasure measure);

    const CTrendChart& Chart() const { return *m_pChart; }
    const CKeyboardHeatMap& HeatMap() const { return *m_pHeatMap; }
    const QTreeWidget& Confusions() const { return *m_pConfusions; }
    const QTreeWidget& SlowQuestions() const { return *m_pSlowest; }
    const QTreeWidget& TimedGames() const { return *m_pTimed; }
    const QLabel& ClassState() const { return *m_pClassState; }
    // Empty while the history is shown.
    QString Message() const;
    // The text shown in place of the chart; empty while the chart is shown.
    QString ChartText() const;

  private:
    QWidget* MakeStatisticsPage();
    void ShowStatistics(const HistoryStatistics& statistics);
    void ShowTimedGames(const std::vector<TimedGame>& games);
    void ShowMessage();

    // A due or typed character as the lists name it.
    QString KeyName(unsigned char character) const;

    IStatisticsReader& m_reader;
    Clock m_clock;
    TrendRange m_range = TrendRange::Month;
    HistoryKeys m_keyKind = HistoryKeys::Characters;
    HeatMapMeasure m_measure = HeatMapMeasure::MissRate;
    // Children of the window.
    QStackedWidget* m_pPages;
    QLabel* m_pMessage;
    // Where the sending to the class server stands; hidden without a class.
    QLabel* m_pClassState;
    // The chart, or the word that nothing is recorded yet in its place.
    QStackedWidget* m_pChartArea;
    QLabel* m_pEmpty;
    QButtonGroup* m_pRanges;
    QButtonGroup* m_pKeyKinds;
    QButtonGroup* m_pMeasures;
    QLabel* m_pHeatMapTitle;
    CTrendChart* m_pChart;
    CKeyboardHeatMap* m_pHeatMap;
    QTreeWidget* m_pConfusions;
    QTreeWidget* m_pSlowest;
    QTreeWidget* m_pTimed;
};

// A timed game's result as the list names it: the score, or the net characters and the grade.
QString TimedResultText(const TimedResult& timed);

// A due or typed kana keystroke as the lists name it: its kana, Shift and the kana of the key
// for a Shift that types none.
QString KanaKeyName(unsigned char keystroke);
