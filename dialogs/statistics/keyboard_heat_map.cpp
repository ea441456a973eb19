#include "dialogs/statistics/keyboard_heat_map.h"

#include <QHelpEvent>
#include <QPainter>
#include <QToolTip>
#include <algorithm>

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

KeyFigure CKeyboardHeatMap::FigureOf(int keyIndex) const {
    const KeyCap& key = JisKeyboard()[static_cast<std::size_t>(keyIndex)];
    KeyFigure sum;
    if (m_bKana && key.normal != static_cast<char>(kEnterCharacter)) {
        const std::uint32_t code = VirtualKeyOf(key);
        for (const bool shift : {false, true}) {
            const char stroke = KanaKeystroke(code, shift);
            if (code != 0 && stroke != kOtherKeystroke) {
                const KeyFigure& figure = m_keys[static_cast<unsigned char>(stroke)];
                sum.due += figure.due;
                sum.missed += figure.missed;
            }
        }
        return sum;
    }
    for (char c : {key.normal, key.shifted}) {
        if (c != 0) {
            const KeyFigure& figure = m_keys[static_cast<unsigned char>(c)];
            sum.due += figure.due;
            sum.missed += figure.missed;
        }
    }
    return sum;
}

QColor CKeyboardHeatMap::ShadeFor(const KeyFigure& figure) {
    if (figure.due == 0) {
        return kPlainColour;
    }
    const double rate = static_cast<double>(figure.missed) / static_cast<double>(figure.due);
    const double t = std::clamp(rate / kDeepestRate, 0.0, 1.0);
    return QColor(Lerp(kNoMissColour.red(), kMostMissColour.red(), t),
                  Lerp(kNoMissColour.green(), kMostMissColour.green(), t),
                  Lerp(kNoMissColour.blue(), kMostMissColour.blue(), t));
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
    const KeyFigure figure = FigureOf(keyIndex);
    const QString name = Legend(keyIndex);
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
        painter.fillRect(box, ShadeFor(FigureOf(index)));
        painter.setPen(QColor(128, 128, 128));
        painter.drawRect(box.adjusted(0, 0, -1, -1));
        painter.setPen(Qt::black);
        painter.drawText(box, Qt::AlignCenter, Legend(index));
    }
}
