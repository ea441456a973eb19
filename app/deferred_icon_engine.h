// An icon that is made the first time it is drawn or measured, not when it is handed out. The
// style's standard icons are read from image files, and the first image file read loads every
// image format plugin, Qt Svg's among them; most of those icons are never drawn in a run.
#pragma once

#include <QIcon>
#include <QIconEngine>
#include <functional>
#include <optional>

class CDeferredIconEngine : public QIconEngine {
  public:
    using IconMaker = std::function<QIcon()>;

    explicit CDeferredIconEngine(IconMaker make);

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override;
    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override;
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override;
    QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state,
                         qreal scale) override;
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override;
    QString iconName() override;
    bool isNull() override;
    QString key() const override;
    QIconEngine* clone() const override;

  private:
    QIcon& Icon();

    IconMaker m_make;
    std::optional<QIcon> m_icon;
};
