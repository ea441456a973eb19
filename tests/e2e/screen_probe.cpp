// Takes a picture of one X window and counts the pixels of given colours in given rectangles of
// the game view, which starts at the first black row below the menu bar.
// Usage: screen_probe WINDOW_ID OUT.png [RRGGBB:LEFT,TOP,RIGHT,BOTTOM:MIN[:MAX] ...]
// Prints one line per probe and exits 1 when a count is outside its bounds, 2 on bad use.
#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QRect>
#include <QScreen>
#include <QStringList>
#include <cstdio>
#include <limits>
#include <optional>

namespace {

struct Probe {
    QRgb colour;
    QRect area;
    long min;
    long max;
};

std::optional<Probe> ParseProbe(const QString& text) {
    const QStringList parts = text.split(':');
    if (parts.size() < 3 || parts.size() > 4) {
        return std::nullopt;
    }
    bool ok = true;
    Probe probe{};
    probe.colour = parts[0].toUInt(&ok, 16) | 0xFF000000u;
    const QStringList edges = parts[1].split(',');
    if (!ok || edges.size() != 4) {
        return std::nullopt;
    }
    int values[4];
    for (int i = 0; i < 4 && ok; ++i) {
        values[i] = edges[i].toInt(&ok);
    }
    probe.area = QRect(QPoint(values[0], values[1]), QPoint(values[2] - 1, values[3] - 1));
    probe.min = parts[2].toLong(&ok);
    probe.max = parts.size() == 4 && ok ? parts[3].toLong(&ok) : std::numeric_limits<long>::max();
    if (!ok) {
        return std::nullopt;
    }
    return probe;
}

// The view paints black from its top edge; the menu bar above it never does.
int ViewTop(const QImage& image) {
    const int x = image.width() - 3;
    for (int y = 0; y < image.height(); ++y) {
        if ((image.pixel(x, y) & 0xFFFFFF) == 0) {
            return y;
        }
    }
    return 0;
}

long Count(const QImage& image, int viewTop, const Probe& probe) {
    long count = 0;
    const QRect area = probe.area.translated(0, viewTop).intersected(image.rect());
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            if ((image.pixel(x, y) | 0xFF000000u) == probe.colour) {
                ++count;
            }
        }
    }
    return count;
}

}  // namespace

int main(int argc, char* argv[]) {
    QGuiApplication app(argc, argv);
    const QStringList args = QGuiApplication::arguments();
    if (args.size() < 3) {
        std::fprintf(stderr, "usage: screen_probe WINDOW_ID OUT.png [probe ...]\n");
        return 2;
    }
    bool ok = false;
    const WId window = args[1].toULongLong(&ok, 0);
    if (!ok) {
        std::fprintf(stderr, "screen_probe: bad window id %s\n", qPrintable(args[1]));
        return 2;
    }
    const QImage image =
        QGuiApplication::primaryScreen()->grabWindow(window).toImage().convertToFormat(
            QImage::Format_RGB32);
    if (image.isNull() || !image.save(args[2], "PNG")) {
        std::fprintf(stderr, "screen_probe: cannot grab the window into %s\n", qPrintable(args[2]));
        return 2;
    }
    const int viewTop = ViewTop(image);
    std::printf("window %dx%d view_top %d\n", image.width(), image.height(), viewTop);
    int status = 0;
    for (int i = 3; i < args.size(); ++i) {
        const std::optional<Probe> probe = ParseProbe(args[i]);
        if (!probe) {
            std::fprintf(stderr, "screen_probe: bad probe %s\n", qPrintable(args[i]));
            return 2;
        }
        const long count = Count(image, viewTop, *probe);
        const bool within = count >= probe->min && count <= probe->max;
        std::printf("%s %ld %s\n", qPrintable(args[i]), count, within ? "ok" : "OUT");
        if (!within) {
            status = 1;
        }
    }
    return status;
}
