// A Japanese 106/109 keyboard drawn with each key shaded by its miss rate: white for no miss,
// deepening to red, and a key never due drawn plain. Its tooltip gives due, missed and rate. It
// shades by the keys' average time instead when asked, a key never timed drawn plain.
#pragma once

#include <QColor>
#include <QWidget>
#include <array>

#include "engine/history/history_statistics.h"

// What the shades tell.
enum class HeatMapMeasure { MissRate, AverageTime };

class CKeyboardHeatMap : public QWidget {
    Q_OBJECT

  public:
    // The shade of a never-due key, and the two ends of the scale.
    static const QColor kPlainColour;
    static const QColor kNoMissColour;
    static const QColor kMostMissColour;
    // A miss rate from this on gets the deepest shade.
    static constexpr double kDeepestRate = 0.2;
    // An average time up to the first is white, and from the second on the deepest shade.
    static constexpr double kWhiteMs = 150.0;
    static constexpr double kDeepestMs = 600.0;

    explicit CKeyboardHeatMap(QWidget* parent = nullptr);

    void SetFigures(const std::array<KeyFigure, 256>& keys);
    void SetKeyTimes(const std::array<KeyTimeFigure, 256>& times);
    void SetMeasure(HeatMapMeasure measure);
    // Whether the figures are of kana keystrokes: the keys then show their kana and sum their
    // keystrokes.
    void SetKana(bool kana);
    // The sums over the key's characters, or its keystrokes, both Shift states.
    KeyFigure FigureOf(int keyIndex) const;
    KeyTimeFigure TimeOf(int keyIndex) const;
    static QColor ShadeFor(const KeyFigure& figure);
    static QColor ShadeFor(const KeyTimeFigure& time);
    // Where a key of JisKeyboard() is drawn, in widget pixels.
    QRect KeyRect(int keyIndex) const;
    // The key under the point, or -1.
    int KeyAt(QPoint point) const;
    QString ToolTipText(int keyIndex) const;
    // The key's legend: its label, or its kana and Shift kana.
    QString Legend(int keyIndex) const;

    QSize sizeHint() const override;

  protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

  private:
    // The bytes of the figures that a key sums, -1 for none.
    std::array<int, 2> BytesOf(int keyIndex) const;
    QColor ShadeOf(int keyIndex) const;

    std::array<KeyFigure, 256> m_keys{};
    std::array<KeyTimeFigure, 256> m_times{};
    HeatMapMeasure m_measure = HeatMapMeasure::MissRate;
    bool m_bKana = false;
};
