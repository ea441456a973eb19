#include "dialogs/statistics/keyboard_heat_map.h"

#include <QHelpEvent>
#include <QPainter>
#include <QToolTip>
#include <algorithm>
#include <cmath>

#include "engine/base/finished_game.h"
#include "engine/kana/kana_keys.h"
#include "engine/kana/kana_legends.h"
#include "engine/keyboard/keyboard_model.h"

namespace {

constexpr int kKeyPixels = 40;
constexpr int kMargin = 4;
constexpr int kGap = 2;

int Lerp(int from, int to, double t) {
    return from + static_cast<int>((to - from) * t + (to > from ? 0.5 : -0.5));
}

// The virtual-key code whose kana the key shows; 0 for a key of no character.
std::uint32_t VirtualKeyOf(const KeyCap& key) {
    return key.normal > ' ' ? key.code : 0;
}

}  // namespace

const QColor CKeyboardHeatMap::kPlainColour(224, 224, 224);
const QColor CKeyboardHeatMap::kNoMissColour(255, 255, 255);
const QColor CKeyboardHeatMap::kMostMissColour(214, 39, 40);

CKeyboardHeatMap::CKeyboardHeatMap(QWidget* parent) : QWidget(parent) {
    setMouseTracking(true);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

void CKeyboardHeatMap::SetFigures(const std::array<KeyFigure, 256>& keys) {
    m_keys = keys;
    update();
}

void CKeyboardHeatMap::SetKana(bool kana) {
    m_bKana = kana;
    update();
}

void CKeyboardHeatMap::SetKeyTimes(const std::array<KeyTimeFigure, 256>& times) {
    m_times = times;
    update();
}

void CKeyboardHeatMap::SetMeasure(HeatMapMeasure measure) {
    m_measure = measure;
    update();
}

std::array<int, 2> CKeyboardHeatMap::BytesOf(int keyIndex) const {
    const KeyCap& key = JisKeyboard()[static_cast<std::size_t>(keyIndex)];
    std::array<int, 2> bytes{-1, -1};
    if (m_bKana && key.normal != static_cast<char>(kEnterCharacter)) {
        const std::uint32_t code = VirtualKeyOf(key);
        for (const bool shift : {false, true}) {
            const char stroke = KanaKeystroke(code, shift);
            if (code != 0 && stroke != kOtherKeystroke) {
                bytes[shift ? 1 : 0] = static_cast<unsigned char>(stroke);
            }
        }
        return bytes;
    }
    if (key.normal != 0) {
        bytes[0] = static_cast<unsigned char>(key.normal);
    }
    if (key.shifted != 0) {
        bytes[1] = static_cast<unsigned char>(key.shifted);
    }
    return bytes;
}

KeyFigure CKeyboardHeatMap::FigureOf(int keyIndex) const {
    KeyFigure sum;
    for (const int byte : BytesOf(keyIndex)) {
        if (byte >= 0) {
            sum.due += m_keys[static_cast<std::size_t>(byte)].due;
            sum.missed += m_keys[static_cast<std::size_t>(byte)].missed;
        }
    }
    return sum;
}

KeyTimeFigure CKeyboardHeatMap::TimeOf(int keyIndex) const {
    KeyTimeFigure sum;
    for (const int byte : BytesOf(keyIndex)) {
        if (byte >= 0) {
            sum.ticks += m_times[static_cast<std::size_t>(byte)].ticks;
            sum.timed += m_times[static_cast<std::size_t>(byte)].timed;
        }
    }
    return sum;
}

namespace {

// The place between the scale's two ends, 0 for white and 1 for the deepest shade.
QColor ScaleShade(double t) {
    const QColor& from = CKeyboardHeatMap::kNoMissColour;
    const QColor& to = CKeyboardHeatMap::kMostMissColour;
    t = std::clamp(t, 0.0, 1.0);
    return QColor(Lerp(from.red(), to.red(), t), Lerp(from.green(), to.green(), t),
                  Lerp(from.blue(), to.blue(), t));
}

double AverageMs(const KeyTimeFigure& time) {
    return static_cast<double>(time.ticks * kMillisecondsPerTick) / static_cast<double>(time.timed);
}

}  // namespace

QColor CKeyboardHeatMap::ShadeFor(const KeyFigure& figure) {
    if (figure.due == 0) {
        return kPlainColour;
    }
    const double rate = static_cast<double>(figure.missed) / static_cast<double>(figure.due);
    return ScaleShade(rate / kDeepestRate);
}

QColor CKeyboardHeatMap::ShadeFor(const KeyTimeFigure& time) {
    if (time.timed == 0) {
        return kPlainColour;
    }
    return ScaleShade((AverageMs(time) - kWhiteMs) / (kDeepestMs - kWhiteMs));
}

QColor CKeyboardHeatMap::ShadeOf(int keyIndex) const {
    return m_measure == HeatMapMeasure::AverageTime ? ShadeFor(TimeOf(keyIndex))
                                                    : ShadeFor(FigureOf(keyIndex));
}

QRect CKeyboardHeatMap::KeyRect(int keyIndex) const {
    const KeyBox box = KeyBoxOf(keyIndex, kKeyPixels, kMargin, kGap);
    return QRect(box.left, box.top, box.width, box.height);
}

int CKeyboardHeatMap::KeyAt(QPoint point) const {
    for (int index = 0; index < static_cast<int>(JisKeyboard().size()); ++index) {
        if (KeyRect(index).contains(point)) {
            return index;
        }
    }
    return -1;
}

QString CKeyboardHeatMap::Legend(int keyIndex) const {
    if (!m_bKana) {
        return QString::fromUtf8(JisKeyboard()[static_cast<std::size_t>(keyIndex)].label);
    }
    const CKeyLegends& legends = KanaKeyLegends();
    QString legend = QString::fromStdString(legends.Label(keyIndex));
    if (const std::string& shifted = legends.ShiftedMark(keyIndex); !shifted.empty()) {
        legend += ' ' + QString::fromStdString(shifted);
    }
    return legend;
}

QString CKeyboardHeatMap::ToolTipText(int keyIndex) const {
    const QString name = Legend(keyIndex);
    if (m_measure == HeatMapMeasure::AverageTime) {
        const KeyTimeFigure time = TimeOf(keyIndex);
        if (time.timed == 0) {
            return QStringLiteral("%1: 30 日間計測なし").arg(name);
        }
        return QStringLiteral("%1: 平均 %2 ms (%3 回)")
            .arg(name)
            .arg(std::lround(AverageMs(time)))
            .arg(time.timed);
    }
    const KeyFigure figure = FigureOf(keyIndex);
    if (figure.due == 0) {
        return QStringLiteral("%1: 30 日間出題なし").arg(name);
    }
    const double rate =
        100.0 * static_cast<double>(figure.missed) / static_cast<double>(figure.due);
    return QStringLiteral("%1: 出題 %2 回、ミス %3 回、ミス率 %4%")
        .arg(name)
        .arg(figure.due)
        .arg(figure.missed)
        .arg(rate, 0, 'f', 1);
}

QSize CKeyboardHeatMap::sizeHint() const {
    return QSize(2 * kMargin + static_cast<int>(kKeyboardWidth * kKeyPixels),
                 2 * kMargin + static_cast<int>(kKeyboardHeight * kKeyPixels));
}

bool CKeyboardHeatMap::event(QEvent* event) {
    if (event->type() == QEvent::ToolTip) {
        auto* help = static_cast<QHelpEvent*>(event);
        const int key = KeyAt(help->pos());
        if (key < 0) {
            QToolTip::hideText();
            event->ignore();
        } else {
            QToolTip::showText(help->globalPos(), ToolTipText(key), this, KeyRect(key));
        }
        return true;
    }
    return QWidget::event(event);
}

void CKeyboardHeatMap::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), palette().window());
    QFont font = painter.font();
    font.setPixelSize(12);
    painter.setFont(font);
    for (int index = 0; index < static_cast<int>(JisKeyboard().size()); ++index) {
        const QRect box = KeyRect(index);
        painter.fillRect(box, ShadeOf(index));
        painter.setPen(QColor(128, 128, 128));
        painter.drawRect(box.adjusted(0, 0, -1, -1));
        painter.setPen(Qt::black);
        painter.drawText(box, Qt::AlignCenter, Legend(index));
    }
}
