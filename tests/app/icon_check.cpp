// Checks that the scalable icon loads and shows the same picture as the drawn one:
// icon_check SVG SIZE renders both at SIZE pixels and compares them pixel by pixel.
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <cstdio>
#include <cstdlib>

#include "app/app_icon.h"

namespace {

// Edges are antialiased differently by the two renderers.
constexpr int kChannelTolerance = 48;
constexpr double kMostDifferentPixels = 0.03;

bool Close(QRgb a, QRgb b) {
    return std::abs(qRed(a) - qRed(b)) <= kChannelTolerance &&
           std::abs(qGreen(a) - qGreen(b)) <= kChannelTolerance &&
           std::abs(qBlue(a) - qBlue(b)) <= kChannelTolerance &&
           std::abs(qAlpha(a) - qAlpha(b)) <= kChannelTolerance;
}

}  // namespace

int main(int argc, char* argv[]) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s SVG SIZE\n", argv[0]);
        return 2;
    }
    QGuiApplication application(argc, argv);
    QSvgRenderer renderer(QString::fromLocal8Bit(argv[1]));
    if (!renderer.isValid()) {
        std::fprintf(stderr, "%s does not load\n", argv[1]);
        return 1;
    }
    const int size = std::atoi(argv[2]);
    QImage scalable(size, size, QImage::Format_ARGB32);
    scalable.fill(Qt::transparent);
    {
        QPainter painter(&scalable);
        renderer.render(&painter);
    }
    const QImage drawn = DrawAppIcon(size).convertToFormat(QImage::Format_ARGB32);
    int different = 0;
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            different += Close(scalable.pixel(x, y), drawn.pixel(x, y)) ? 0 : 1;
        }
    }
    const double share = static_cast<double>(different) / (size * size);
    std::printf("%d of %d pixels differ\n", different, size * size);
    return share <= kMostDifferentPixels ? 0 : 1;
}
