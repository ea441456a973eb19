// The trend of keys per minute and accuracy, game by game over time, with Qt Charts; the time
// axis shows the last 7 days, the last 30 days or the whole history.
#pragma once

#include <QChartView>
#include <ctime>
#include <vector>

#include "engine/history/history_statistics.h"

class QDateTimeAxis;
class QLineSeries;
class QValueAxis;

enum class TrendRange { Week, Month, All };

class CTrendChart : public QChartView {
    Q_OBJECT

  public:
    explicit CTrendChart(QWidget* parent = nullptr);

    // The points, oldest first, and the moment the ranges end at.
    void SetPoints(const std::vector<TrendPoint>& points, std::time_t now);
    void SetRange(TrendRange range);
    TrendRange Range() const { return m_range; }

    const QLineSeries& KpmSeries() const { return *m_pKpm; }
    const QLineSeries& AccuracySeries() const { return *m_pAccuracy; }
    const QDateTimeAxis& TimeAxis() const { return *m_pTime; }

  private:
    void ApplyRange();

    // Owned by the chart, which the view owns.
    QLineSeries* m_pKpm;
    QLineSeries* m_pAccuracy;
    QDateTimeAxis* m_pTime;
    QValueAxis* m_pKpmAxis;
    QValueAxis* m_pAccuracyAxis;
    TrendRange m_range = TrendRange::Month;
    std::time_t m_now = 0;
    std::time_t m_first = 0;
};
