#include "dialogs/statistics/trend_chart.h"

#include <QDateTime>
#include <QDateTimeAxis>
#include <QLineSeries>
#include <QList>
#include <QPointF>
#include <QValueAxis>
#include <algorithm>
#include <cmath>

namespace {

constexpr std::time_t kDay = 24 * 60 * 60;
// Under this span a time axis of days leaves the games in a sliver, so they go game by game.
constexpr std::time_t kByGameSpan = 2 * kDay;
// Enough numbers along the game axis to count by, few enough to read.
constexpr int kGameTicks = 10;
// Pixels across a game's marker: twice the line's width and more, to stand out on it.
constexpr qreal kMarkerSize = 7.0;

// 「ゲーム (12/22 09:00–11:30)」: the numbered axis still says when the games were played.
QString GameAxisTitle(std::time_t first, std::time_t last) {
    const QDateTime from = QDateTime::fromSecsSinceEpoch(first);
    const QDateTime to = QDateTime::fromSecsSinceEpoch(last);
    if (first == last) {
        return QStringLiteral("ゲーム (%1)").arg(from.toString(QStringLiteral("MM/dd HH:mm")));
    }
    const QString end = to.toString(from.date() == to.date() ? QStringLiteral("HH:mm")
                                                             : QStringLiteral("MM/dd HH:mm"));
    return QStringLiteral("ゲーム (%1–%2)").arg(from.toString(QStringLiteral("MM/dd HH:mm")), end);
}

}  // namespace

CTrendChart::CTrendChart(QWidget* parent)
    : QChartView(parent),
      m_pKpm(new QLineSeries),
      m_pAccuracy(new QLineSeries),
      m_pTime(new QDateTimeAxis),
      m_pGameAxis(new QValueAxis),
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
    m_pGameAxis->setLabelFormat(QStringLiteral("%d"));
    m_pGameAxis->setTickType(QValueAxis::TicksDynamic);
    m_pGameAxis->setTickAnchor(1);
    m_pGameAxis->setVisible(false);
    chart->addAxis(m_pTime, Qt::AlignBottom);
    chart->addAxis(m_pGameAxis, Qt::AlignBottom);
    chart->addAxis(m_pKpmAxis, Qt::AlignLeft);
    chart->addAxis(m_pAccuracyAxis, Qt::AlignRight);
    for (QLineSeries* series : {m_pKpm, m_pAccuracy}) {
        series->attachAxis(m_pTime);
        series->setMarkerSize(kMarkerSize);
    }
    m_pKpm->attachAxis(m_pKpmAxis);
    m_pAccuracy->attachAxis(m_pAccuracyAxis);
    setChart(chart);
    setRenderHint(QPainter::Antialiasing, false);
}

void CTrendChart::SetPoints(const std::vector<TrendPoint>& points, TrendRange range,
                            std::time_t now) {
    const bool byGame =
        !points.empty() && points.back().startedAt - points.front().startedAt < kByGameSpan;
    QList<QPointF> kpm;
    QList<QPointF> accuracy;
    kpm.reserve(static_cast<qsizetype>(points.size()));
    accuracy.reserve(static_cast<qsizetype>(points.size()));
    double fastest = 0.0;
    for (const TrendPoint& point : points) {
        const double x = byGame ? static_cast<double>(kpm.size() + 1)
                                : static_cast<double>(point.startedAt) * 1000.0;
        kpm.append(QPointF(x, point.kpm));
        accuracy.append(QPointF(x, point.accuracy));
        fastest = std::max(fastest, point.kpm);
    }
    if (byGame != m_bByGame) {
        DrawAgainst(byGame ? static_cast<QAbstractAxis*>(m_pGameAxis) : m_pTime);
        m_bByGame = byGame;
    }
    // One replace each, so the chart lays the series out once and not point by point.
    m_pKpm->replace(kpm);
    m_pAccuracy->replace(accuracy);
    m_pKpmAxis->setRange(0, std::max(100.0, fastest * 1.1));
    m_pKpmAxis->applyNiceNumbers();
    if (byGame) {
        // Half a game's room at each end, so that a lone game stands in the middle.
        m_pGameAxis->setRange(0.5, static_cast<double>(points.size()) + 0.5);
        m_pGameAxis->setTickInterval(
            std::max<double>(1.0, std::ceil(static_cast<double>(points.size()) / kGameTicks)));
        m_pGameAxis->setTitleText(GameAxisTitle(points.front().startedAt, points.back().startedAt));
    }
    std::time_t from = TrendRangeStart(range, now);
    if (range == TrendRange::All) {
        from = points.empty() ? now - kDay : std::min<std::time_t>(points.front().startedAt, now);
    }
    m_pTime->setFormat(now - from > 365 * kDay ? QStringLiteral("yyyy/MM")
                                               : QStringLiteral("MM/dd"));
    m_pTime->setRange(QDateTime::fromSecsSinceEpoch(from), QDateTime::fromSecsSinceEpoch(now));
}

void CTrendChart::DrawAgainst(QAbstractAxis* axis) {
    QAbstractAxis* other = axis == m_pTime ? static_cast<QAbstractAxis*>(m_pGameAxis) : m_pTime;
    for (QLineSeries* series : {m_pKpm, m_pAccuracy}) {
        series->detachAxis(other);
        series->attachAxis(axis);
        // A line of a few points, or of one, needs its points drawn to be seen at all.
        series->setPointsVisible(axis == m_pGameAxis);
    }
    other->setVisible(false);
    axis->setVisible(true);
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
