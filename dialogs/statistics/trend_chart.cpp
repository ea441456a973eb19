/*
 * Draws two line series over one time axis, keystrokes per minute against the left axis and
 * accuracy against the right. The constructor wires series and axes once; each SetPoints then
 * replaces all points and sets the speed and time axes anew, while accuracy stays at 0 to 100.
 */
#include "dialogs/statistics/trend_chart.h"

#include <QDateTime>
#include <QDateTimeAxis>
#include <QLineSeries>
#include <QList>
#include <QPointF>
#include <QValueAxis>
#include <algorithm>

namespace {

constexpr std::time_t kDay = 24 * 60 * 60;

}  // namespace

CTrendChart::CTrendChart(QWidget* parent)
    : QChartView(parent),
      m_pKpm(new QLineSeries),
      m_pAccuracy(new QLineSeries),
      m_pTime(new QDateTimeAxis),
      m_pKpmAxis(new QValueAxis),
      m_pAccuracyAxis(new QValueAxis) {
    auto* chart = new QChart;
    chart->setAnimationOptions(QChart::NoAnimation);
    chart->legend()->setAlignment(Qt::AlignBottom);
    m_pKpm->setName(QStringLiteral("打鍵/分"));
    m_pAccuracy->setName(QStringLiteral("正確さ (%)"));
    chart->addSeries(m_pKpm);
    chart->addSeries(m_pAccuracy);
    m_pTime->setFormat(QStringLiteral("MM/dd"));
    m_pKpmAxis->setLabelFormat(QStringLiteral("%d"));
    m_pKpmAxis->setTitleText(QStringLiteral("打鍵/分"));
    m_pAccuracyAxis->setRange(0, 100);
    m_pAccuracyAxis->setLabelFormat(QStringLiteral("%d"));
    m_pAccuracyAxis->setTitleText(QStringLiteral("%"));
    chart->addAxis(m_pTime, Qt::AlignBottom);
    chart->addAxis(m_pKpmAxis, Qt::AlignLeft);
    chart->addAxis(m_pAccuracyAxis, Qt::AlignRight);
    // A series can be attached only to an axis of its own chart, so both were added to the chart
    // first.
    for (QLineSeries* series : {m_pKpm, m_pAccuracy}) {
        series->attachAxis(m_pTime);
    }
    m_pKpm->attachAxis(m_pKpmAxis);
    m_pAccuracy->attachAxis(m_pAccuracyAxis);
    setChart(chart);
    setRenderHint(QPainter::Antialiasing, false);
}

void CTrendChart::SetPoints(const std::vector<TrendPoint>& points, TrendRange range,
                            std::time_t now) {
    QList<QPointF> kpm;
    QList<QPointF> accuracy;
    kpm.reserve(static_cast<qsizetype>(points.size()));
    accuracy.reserve(static_cast<qsizetype>(points.size()));
    double fastest = 0.0;
    for (const TrendPoint& point : points) {
        // The time axis counts in milliseconds since the epoch, the points in seconds.
        const auto msecs = static_cast<double>(point.startedAt) * 1000.0;
        kpm.append(QPointF(msecs, point.kpm));
        accuracy.append(QPointF(msecs, point.accuracy));
        fastest = std::max(fastest, point.kpm);
    }
    // One replace each, so the chart lays the series out once and not point by point.
    m_pKpm->replace(kpm);
    m_pAccuracy->replace(accuracy);
    // A tenth of headroom above the fastest game, and never less than 100: a fastest of 250 gives
    // 275, one of 60 gives 100. The range is then widened to round tick values.
    m_pKpmAxis->setRange(0, std::max(100.0, fastest * 1.1));
    m_pKpmAxis->applyNiceNumbers();
    std::time_t from = TrendRangeStart(range, now);
    if (range == TrendRange::All) {
        // The whole history starts at its first point, which is the oldest. With no points a
        // single day is shown, and a first point later than now is held to now so that the range
        // does not run backwards.
        from = points.empty() ? now - kDay : std::min<std::time_t>(points.front().startedAt, now);
    }
    m_pTime->setFormat(now - from > 365 * kDay ? QStringLiteral("yyyy/MM")
                                               : QStringLiteral("MM/dd"));
    m_pTime->setRange(QDateTime::fromSecsSinceEpoch(from), QDateTime::fromSecsSinceEpoch(now));
}

std::time_t TrendRangeStart(TrendRange range, std::time_t now) {
    switch (range) {
        case TrendRange::Week:
            return now - 7 * kDay;
        case TrendRange::Month:
            return now - 30 * kDay;
        // The whole history has no start of its own; SetPoints puts the first point in place of
        // this 0.
        default:
            return 0;
    }
}
