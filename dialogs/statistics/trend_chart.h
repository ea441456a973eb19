// The trend of keys per minute and accuracy, game by game over time, with Qt Charts; the time
// axis shows the last 7 days, the last 30 days or the whole history. Games that all fall within
// two days are drawn one beside the other instead, each a marked point, since on a time axis of
// a week they would stand in one sliver.
#pragma once

#include <QChartView>
#include <ctime>
#include <vector>

#include "engine/history/history_statistics.h"

class QAbstractAxis;
class QDateTimeAxis;
class QLineSeries;
class QValueAxis;

enum class TrendRange { Week, Month, All };

class CTrendChart : public QChartView {
    Q_OBJECT

  public:
    explicit CTrendChart(QWidget* parent = nullptr);

    // The points of the range, oldest first, and the moment the range ends at.
    void SetPoints(const std::vector<TrendPoint>& points, TrendRange range, std::time_t now);

    const QLineSeries& KpmSeries() const { return *m_pKpm; }
    const QLineSeries& AccuracySeries() const { return *m_pAccuracy; }
    const QDateTimeAxis& TimeAxis() const { return *m_pTime; }
    // Whether the points stand game by game, numbered from 1, rather than by time.
    bool IsByGame() const { return m_bByGame; }

  private:
    void DrawAgainst(QAbstractAxis* axis);

    // Owned by the chart, which the view owns.
    QLineSeries* m_pKpm;
    QLineSeries* m_pAccuracy;
    QDateTimeAxis* m_pTime;
    QValueAxis* m_pGameAxis;
    QValueAxis* m_pKpmAxis;
    QValueAxis* m_pAccuracyAxis;
    bool m_bByGame = false;
};

// Where a range starts when it ends now; none for the whole history.
std::time_t TrendRangeStart(TrendRange range, std::time_t now);
