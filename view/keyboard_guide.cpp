#include "view/keyboard_guide.h"

#include <QFontMetrics>
#include <QPaintEvent>
#include <QPainter>
#include <algorithm>
#include <utility>

#include "engine/kana/kana_legends.h"
#include "engine/keyboard/keyboard_model.h"
#include "engine/keyboard/next_key_line.h"

namespace {

constexpr int kKeyPixels = 36;
constexpr int kGap = 2;
constexpr int kLeft = 8;
constexpr int kKeysTop = 32;
constexpr int kLegendLeft = kLeft + static_cast<int>(kKeyboardWidth * kKeyPixels) + 20;
constexpr int kLegendRow = 20;
constexpr int kSwatch = 14;

// Light enough that the black legends stay readable, far enough apart to tell neighbours.
const QColor kTints[] = {
    QColor(255, 205, 210), QColor(255, 224, 178), QColor(255, 249, 196),
    QColor(200, 230, 201), QColor(178, 235, 242), QColor(187, 222, 251),
    QColor(209, 196, 233), QColor(222, 184, 135), QColor(236, 236, 236),
};
const QColor kUntaught(150, 150, 150);
// A key a drill has not reached yet sinks towards the background, its legends with it.
const QColor kGreyedLegend(88, 88, 88);
constexpr double kGreyedFace = 0.45;
constexpr int kFocusWidth = 3;

QColor Dimmed(const QColor& colour, const QColor& background) {
    const auto towards = [](int from, int to) {
        return to + static_cast<int>((from - to) * kGreyedFace);
    };
    return QColor(towards(colour.red(), background.red()),
                  towards(colour.green(), background.green()),
                  towards(colour.blue(), background.blue()));
}

QFont PixelFont(const QFont& base, int pixels, bool bold) {
    QFont font = base;
    font.setPixelSize(pixels);
    font.setBold(bold);
    return font;
}

}  // namespace

const QColor CKeyboardGuide::kBackground(48, 48, 48);
const QColor CKeyboardGuide::kLitColour(255, 128, 0);
const QColor CKeyboardGuide::kMissColour(230, 0, 0);
const QColor CKeyboardGuide::kFocusColour(30, 110, 255);
const QColor CKeyboardGuide::kMasteredColour(0, 150, 60);

CKeyboardGuide::CKeyboardGuide(QWidget* parent) : QWidget(parent) {
    setFixedHeight(kPanelHeight);
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_OpaquePaintEvent);
    m_keyFont = PixelFont(font(), 12, false);
    m_markFont = PixelFont(font(), 10, false);
    m_lineFont = PixelFont(font(), 16, true);
    // Less a pixel or two that shaping the whole line may take from the words.
    m_nLinePrefix =
        std::max(0, QFontMetrics(m_lineFont).horizontalAdvance(QStringLiteral("次のキー: ")) - 2);
    m_flashTimer.setSingleShot(true);
    m_flashTimer.setInterval(kFlashDuration);
    connect(&m_flashTimer, &QTimer::timeout, this, [this] { EndFlash(); });
}

QColor CKeyboardGuide::TintOf(Finger finger) {
    return finger == Finger::None ? kUntaught : kTints[static_cast<std::size_t>(finger)];
}

void CKeyboardGuide::SetLegends(CKeyLegends legends) {
    m_legends = std::move(legends);
    Relabel();
    emit LegendsChanged();
}

void CKeyboardGuide::SetGameLegends(const CKeyLegends* legends) {
    if (legends == m_pGameLegends) {
        return;
    }
    m_pGameLegends = legends;
    Relabel();
}

void CKeyboardGuide::SetKeyStates(GuideKeyStates states) {
    if (states == m_states) {
        return;
    }
    m_states = std::move(states);
    Relabel();
}

int CKeyboardGuide::KeyOfByte(unsigned char byte) const {
    const char c = static_cast<char>(byte);
    // The bytes name keys as the next key is found: a character by the layout's legends, a kana
    // keystroke by its physical key.
    return (m_states.bytes == GuideKeyBytes::KanaKeystrokes ? KanaGuideStroke(c)
                                                            : m_legends.StrokeFor(c))
        .key;
}

void CKeyboardGuide::MapKeyStates() {
    m_drillKeys.clear();
    m_nFocusKey = -1;
    if (m_states == GuideKeyStates{}) {
        return;
    }
    m_drillKeys.assign(JisKeyboard().size(), DrillKey::Other);
    for (const unsigned char byte : m_states.keys) {
        if (const int key = KeyOfByte(byte); key >= 0) {
            m_drillKeys[static_cast<std::size_t>(key)] = DrillKey::Greyed;
        }
    }
    // A key of two keystrokes, as a kana key with and without Shift, is mastered only when every
    // one of its joined keystrokes is.
    const auto& mastered = m_states.mastered;
    for (const unsigned char byte : m_states.joined) {
        if (const int key = KeyOfByte(byte); key >= 0) {
            DrillKey& drill = m_drillKeys[static_cast<std::size_t>(key)];
            const bool done = std::find(mastered.begin(), mastered.end(), byte) != mastered.end();
            drill = done && drill != DrillKey::Joined ? DrillKey::Mastered : DrillKey::Joined;
        }
    }
    if (m_states.focus) {
        m_nFocusKey = KeyOfByte(*m_states.focus);
    }
}

void CKeyboardGuide::Relabel() {
    MapKeyStates();
    m_keyImages.clear();
    m_lineImages.clear();
    m_strLine = QString::fromStdString(NextKeyLine(m_due, Legends()));
    m_nLineWidth = m_strLine.isEmpty() ? 0 : LineWidth();
    update();
}

QString CKeyboardGuide::NextKeyText() const {
    return m_strLine;
}

void CKeyboardGuide::Show(const KeyStroke& due, int missedKey) {
    QRegion changed;
    if (due != m_due) {
        for (const int key : {m_due.key, m_due.shift, m_due.altGr, due.key, due.shift, due.altGr}) {
            if (key >= 0) {
                changed += KeyRect(key);
            }
        }
        m_due = due;
        const bool bothShown = !m_strLine.isEmpty() && due.key >= 0;
        m_strLine = QString::fromStdString(NextKeyLine(m_due, Legends()));
        const int width = m_strLine.isEmpty() ? 0 : LineWidth();
        // The words before the key's name stay; only what follows them is drawn again.
        const int left = bothShown ? m_nLinePrefix : 0;
        const int right = std::max(m_nLineWidth, width);
        if (right > left) {
            changed += QRect(LineRect().left() + left, LineRect().top(), right - left,
                             LineRect().height());
        }
        m_nLineWidth = width;
    }
    if (missedKey >= 0) {
        if (m_nFlashed >= 0) {
            changed += KeyRect(m_nFlashed);
        }
        m_nFlashed = missedKey;
        changed += KeyRect(missedKey);
        m_flashTimer.start();
    }
    if (!changed.isEmpty() && isVisible()) {
        repaint(changed);
    }
}

void CKeyboardGuide::EndFlash() {
    if (m_nFlashed < 0) {
        return;
    }
    const QRect flashed = KeyRect(m_nFlashed);
    m_nFlashed = -1;
    update(flashed);
}

QRect CKeyboardGuide::KeyRect(int key) {
    const KeyBox box = KeyBoxOf(key, kKeyPixels, 0, kGap);
    return QRect(kLeft + box.left, kKeysTop + box.top, box.width, box.height);
}

QRect CKeyboardGuide::LineRect() {
    return QRect(kLeft, 4, kLegendLeft - kLeft, kKeysTop - 8);
}

CKeyboardGuide::KeyState CKeyboardGuide::StateOf(int key) const {
    if (key == m_nFlashed) {
        return KeyState::Missed;
    }
    return key == m_due.key || key == m_due.shift || key == m_due.altGr ? KeyState::Lit
                                                                        : KeyState::Plain;
}

const QImage& CKeyboardGuide::KeyImage(int key, KeyState state) const {
    m_keyImages.resize(JisKeyboard().size());
    QImage& image = m_keyImages[static_cast<std::size_t>(key)][static_cast<std::size_t>(state)];
    if (image.isNull()) {
        const QRect box = KeyRect(key);
        image = RenderedImage(box.size());
        QPainter painter(&image);
        DrawKey(painter, key, state, QRect(QPoint(0, 0), box.size()));
    }
    return image;
}

const QImage& CKeyboardGuide::LineImage() const {
    // A player meets a few dozen strokes; the bound keeps a long session's cache small.
    if (m_lineImages.size() >= kMaxLineImages) {
        m_lineImages.clear();
    }
    QImage& image = m_lineImages[{m_due.key, m_due.shift, m_due.altGr}];
    if (image.isNull()) {
        // As wide as the text, so that a key copies no more of the line than it shows.
        const QSize size(
            std::min(LineRect().width(), QFontMetrics(m_lineFont).horizontalAdvance(m_strLine) + 2),
            LineRect().height());
        image = RenderedImage(size);
        QPainter painter(&image);
        painter.fillRect(QRect(QPoint(0, 0), size), kBackground);
        painter.setPen(Qt::white);
        painter.setFont(m_lineFont);
        painter.drawText(QRect(QPoint(0, 0), size), Qt::AlignLeft | Qt::AlignVCenter, m_strLine);
    }
    return image;
}

int CKeyboardGuide::LineWidth() const {
    const QImage& image = LineImage();
    return static_cast<int>(image.width() / image.devicePixelRatio());
}

QImage CKeyboardGuide::RenderedImage(QSize size) const {
    const qreal ratio = devicePixelRatioF();
    // Of the backing store's own format, so that showing it is a plain copy.
    QImage image((QSizeF(size) * ratio).toSize(), QImage::Format_RGB32);
    image.setDevicePixelRatio(ratio);
    return image;
}

void CKeyboardGuide::DrawKey(QPainter& painter, int key, KeyState state, const QRect& box) const {
    const KeyCap& cap = JisKeyboard()[static_cast<std::size_t>(key)];
    const bool lit = state == KeyState::Lit;
    // The key due or missed stands out whatever the drill says of it.
    const bool greyed = state == KeyState::Plain && !m_drillKeys.empty() &&
                        m_drillKeys[static_cast<std::size_t>(key)] == DrillKey::Greyed;
    const QColor tint = greyed ? Dimmed(TintOf(cap.finger), kBackground) : TintOf(cap.finger);
    painter.fillRect(box, state == KeyState::Missed ? kMissColour : lit ? kLitColour : tint);
    painter.setPen(lit ? QPen(Qt::white, 2) : QPen(QColor(96, 96, 96)));
    painter.drawRect(lit ? box.adjusted(1, 1, -1, -1) : box.adjusted(0, 0, -1, -1));
    painter.setPen(greyed ? kGreyedLegend : QColor(Qt::black));
    painter.setFont(m_keyFont);
    painter.drawText(box, Qt::AlignCenter, QString::fromStdString(Legends().Label(key)));
    if (const std::string& mark = Legends().ShiftedMark(key); !mark.empty()) {
        painter.setFont(m_markFont);
        painter.drawText(box.adjusted(3, 1, 0, 0), Qt::AlignLeft | Qt::AlignTop,
                         QString::fromStdString(mark));
    }
    if (HasHomeBump(cap)) {
        painter.fillRect(box.center().x() - 5, box.bottom() - 6, 10, 2, Qt::black);
    }
    if (!m_drillKeys.empty()) {
        DrawDrillMarks(painter, key, box);
    }
}

void CKeyboardGuide::DrawDrillMarks(QPainter& painter, int key, const QRect& box) const {
    // The tick sits in the top right corner, which neither a centred label nor the Shift mark at
    // the top left reaches, in romaji or kana legends alike.
    if (m_drillKeys[static_cast<std::size_t>(key)] == DrillKey::Mastered) {
        painter.setPen(QPen(kMasteredColour, 2));
        const QPoint corner(box.right() - 5, box.top() + 5);
        painter.drawPolyline(QPolygon({corner + QPoint(-7, 3), corner + QPoint(-4, 6), corner}));
    }
    if (key == m_nFocusKey) {
        painter.fillRect(box.left(), box.top(), box.width(), kFocusWidth, kFocusColour);
        painter.fillRect(box.left(), box.bottom() - kFocusWidth + 1, box.width(), kFocusWidth,
                         kFocusColour);
        painter.fillRect(box.left(), box.top(), kFocusWidth, box.height(), kFocusColour);
        painter.fillRect(box.right() - kFocusWidth + 1, box.top(), kFocusWidth, box.height(),
                         kFocusColour);
    }
}

void CKeyboardGuide::DrawLegend(QPainter& painter) const {
    painter.setFont(m_keyFont);
    int top = kKeysTop;
    for (const Finger finger : kFingers) {
        const QRect swatch(kLegendLeft, top + 2, kSwatch, kSwatch);
        painter.fillRect(swatch, TintOf(finger));
        painter.setPen(Qt::white);
        painter.drawText(
            QRect(kLegendLeft + kSwatch + 6, top, 200, kLegendRow),
            Qt::AlignLeft | Qt::AlignVCenter,
            QString::fromUtf8(FingerLegendName(finger).data(),
                              static_cast<qsizetype>(FingerLegendName(finger).size())));
        top += kLegendRow;
    }
}

void CKeyboardGuide::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    const QRegion& region = event->region();
    // The keys' first drawing loads fonts and renders every key, some milliseconds; it comes
    // right after the window's first frame instead of holding the game back from the screen.
    if (!m_bKeysDrawn) {
        painter.fillRect(rect(), kBackground);
        if (m_bDrawPosted) {
            return;
        }
        m_bDrawPosted = true;
        QMetaObject::invokeMethod(
            this,
            [this] {
                m_bKeysDrawn = true;
                update();
            },
            Qt::QueuedConnection);
        return;
    }
    // What the images cover is not filled first, so a key's repaint is copies alone.
    QRegion background = region;
    if (!m_strLine.isEmpty() && region.intersects(LineRect())) {
        painter.drawImage(LineRect().topLeft(), LineImage());
        background -= QRect(LineRect().topLeft(), QSize(LineWidth(), LineRect().height()));
    }
    // Only the keys the region touches: a key repaints a handful of them, not the board.
    for (int key = 0; key < static_cast<int>(JisKeyboard().size()); ++key) {
        if (const QRect box = KeyRect(key); region.intersects(box)) {
            painter.drawImage(box.topLeft(), KeyImage(key, StateOf(key)));
            background -= box;
        }
    }
    for (const QRect& part : background) {
        painter.fillRect(part, kBackground);
    }
    if (region.intersects(QRect(kLegendLeft, 0, width() - kLegendLeft, height()))) {
        DrawLegend(painter);
    }
}
