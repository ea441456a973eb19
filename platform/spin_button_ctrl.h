// The up-down control: two small arrows that step a position within a range, shown in a
// buddy edit box.
//
// Does: show the position in the buddy as plain digits, accept any text there, take the
// buddy's text as the position only when it is a whole number in range, wrap past either end,
// step on the Up and Down keys in the buddy, highlight the arrow under the mouse, repeat while
// an arrow is held.
// Does not: take the focus, place itself next to the buddy, or format with separators.
#pragma once

#include <QBasicTimer>
#include <QLineEdit>
#include <QPointer>
#include <QWidget>
#include <algorithm>

class CSpinButtonCtrl : public QWidget {
    Q_OBJECT

  public:
    explicit CSpinButtonCtrl(QWidget* parent = nullptr);

    void SetBuddy(QLineEdit* buddy);
    QLineEdit* GetBuddy() const { return m_buddy; }

    // The up arrow moves from nLower towards nUpper.
    void SetRange(int nLower, int nUpper);
    // Clamped to the range; returns the previous position.
    int SetPos(int nPos);
    // Takes the buddy's text first when it names a position in range, else keeps the old one.
    int GetPos();

    // One step of the up arrow (true) or the down arrow (false), wrapping at the ends.
    void Step(bool bUp);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void timerEvent(QTimerEvent* event) override;

  private:
    enum class Arrow { None, Up, Down };

    Arrow ArrowAt(QPoint point) const;
    QRect ArrowRect(Arrow arrow) const;
    int Lowest() const { return std::min(m_nLower, m_nUpper); }
    int Highest() const { return std::max(m_nLower, m_nUpper); }
    void ShowPos();

    QPointer<QLineEdit> m_buddy;
    int m_nLower = 0;
    int m_nUpper = 100;
    int m_nPos = 0;
    Arrow m_hot = Arrow::None;
    Arrow m_pressed = Arrow::None;
    QBasicTimer m_repeat;
};
