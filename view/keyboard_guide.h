// The keyboard under the game: every key tinted by the finger that types it, the next key lit
// (with the Shift and AltGr it needs), the key of a miss flashed red for a moment, the line naming
// the next key and a legend of the finger colours. What is lit comes in as a KeyStroke and what the
// keys show as a CKeyLegends, so any judge can drive it.
#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QTimer>
#include <QWidget>
#include <array>
#include <chrono>
#include <map>
#include <tuple>
#include <vector>

#include "engine/keyboard/finger.h"
#include "engine/keyboard/key_legends.h"
#include "engine/keyboard/key_states.h"
#include "engine/keyboard/key_stroke.h"

class QPainter;

class CKeyboardGuide : public QWidget {
    Q_OBJECT

  public:
    static constexpr int kPanelHeight = 220;
    static constexpr std::chrono::milliseconds kFlashDuration{300};
    static const QColor kBackground;
    static const QColor kLitColour;
    static const QColor kMissColour;
    // The outline of a drill's focus key and the tick of a mastered key.
    static const QColor kFocusColour;
    static const QColor kMasteredColour;

    explicit CKeyboardGuide(QWidget* parent = nullptr);

    static QColor TintOf(Finger finger);

    // The legends the keys show: a game's own while it has set them, else the layout's.
    const CKeyLegends& Legends() const { return m_pGameLegends ? *m_pGameLegends : m_legends; }
    // The layout's legends.
    void SetLegends(CKeyLegends legends);
    // A game whose keys type other than the layout's characters, such as kana input, shows its
    // own legends while it runs; nullptr returns to the layout's. The legends outlive their use.
    void SetGameLegends(const CKeyLegends* legends);
    // Lights the stroke; a miss key of -1 flashes nothing. Only the keys that change and the
    // line are repainted, before the call returns.
    void Show(const KeyStroke& due, int missedKey = -1);
    const KeyStroke& Due() const { return m_due; }
    // A drill's keys: those not joined greyed, mastered ones ticked, the focus key outlined, the
    // lit key lit as ever. Every other game sets empty states.
    void SetKeyStates(GuideKeyStates states);
    const GuideKeyStates& KeyStates() const { return m_states; }
    int Flashed() const { return m_nFlashed; }
    QString NextKeyText() const;

    // Where a key of JisKeyboard() is drawn, in widget pixels.
    static QRect KeyRect(int key);
    static QRect LineRect();

  signals:
    // The lit keys stand for characters of the old legends; whoever lights them does so again.
    void LegendsChanged();

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    enum class KeyState { Plain, Lit, Missed };
    // What a drill says of a key, which it keeps through the strokes of a game.
    enum class DrillKey : unsigned char { Other, Greyed, Joined, Mastered };

    void Relabel();
    void MapKeyStates();
    // The key of JisKeyboard() a byte of the states names, or -1.
    int KeyOfByte(unsigned char byte) const;
    void EndFlash();
    KeyState StateOf(int key) const;
    // Each key is drawn once in each state and kept, so that a key's repaint is a copy.
    const QImage& KeyImage(int key, KeyState state) const;
    const QImage& LineImage() const;
    int LineWidth() const;
    QImage RenderedImage(QSize size) const;
    void DrawKey(QPainter& painter, int key, KeyState state, const QRect& box) const;
    void DrawDrillMarks(QPainter& painter, int key, const QRect& box) const;
    void DrawLegend(QPainter& painter) const;

    CKeyLegends m_legends;
    const CKeyLegends* m_pGameLegends = nullptr;
    KeyStroke m_due;
    GuideKeyStates m_states;
    // By key of JisKeyboard(); empty without states.
    std::vector<DrillKey> m_drillKeys;
    int m_nFocusKey = -1;
    int m_nFlashed = -1;
    bool m_bKeysDrawn = false;
    bool m_bDrawPosted = false;
    QString m_strLine;
    // The width of the line on screen, and that of its words before the key's name.
    int m_nLineWidth = 0;
    int m_nLinePrefix = 0;
    QFont m_keyFont;
    QFont m_markFont;
    QFont m_lineFont;
    mutable std::vector<std::array<QImage, 3>> m_keyImages;
    // The line of each stroke, drawn once.
    static constexpr std::size_t kMaxLineImages = 128;
    mutable std::map<std::tuple<int, int, int>, QImage> m_lineImages;
    // Single-shot, so that nothing runs while no key comes.
    QTimer m_flashTimer;
};
