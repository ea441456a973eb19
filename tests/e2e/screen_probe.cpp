// Takes a picture of one X window and counts the pixels of given colours in given rectangles of
// the game view, which starts at the first black row below the menu bar; or reads a number that
// the view drew after a known text, and before a known text where TEXT holds a # in its place.
// Usage: screen_probe WINDOW_ID OUT.png [RRGGBB:LEFT,TOP,RIGHT,BOTTOM:MIN[:MAX] ...]
//        [read=RRGGBB:LEFT,TOP:TENTHS:FACE:TEXT:MAX ...]
// Prints one line per probe (a read prints the number) and exits 1 when a count is outside its
// bounds or no number from 0 to MAX matches the picture, 2 on bad use.
#include <QFontMetrics>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QRect>
#include <QScreen>
#include <QStringList>
#include <cstdio>
#include <limits>
#include <optional>
#include <vector>

#include "platform/point_font.h"

namespace {

struct Probe {
    QRgb colour;
    QRect area;
    long min;
    long max;
};

// A colour as RRGGBB, opaque.
std::optional<QRgb> ParseColour(const QString& text) {
    bool ok = false;
    const QRgb colour = text.toUInt(&ok, 16) | 0xFF000000u;
    return ok ? std::optional<QRgb>(colour) : std::nullopt;
}

// Exactly count whole numbers separated by commas.
std::optional<std::vector<int>> ParseNumbers(const QString& text, int count) {
    const QStringList parts = text.split(',');
    if (parts.size() != count) {
        return std::nullopt;
    }
    std::vector<int> numbers;
    for (const QString& part : parts) {
        bool ok = false;
        numbers.push_back(part.toInt(&ok));
        if (!ok) {
            return std::nullopt;
        }
    }
    return numbers;
}

std::optional<Probe> ParseProbe(const QString& text) {
    const QStringList parts = text.split(':');
    if (parts.size() < 3 || parts.size() > 4) {
        return std::nullopt;
    }
    const std::optional<QRgb> colour = ParseColour(parts[0]);
    const std::optional<std::vector<int>> edges = ParseNumbers(parts[1], 4);
    if (!colour || !edges) {
        return std::nullopt;
    }
    const std::vector<int>& e = *edges;
    bool ok = true;
    Probe probe{};
    probe.colour = *colour;
    probe.area = QRect(QPoint(e[0], e[1]), QPoint(e[2] - 1, e[3] - 1));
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

struct NumberProbe {
    QRgb colour;
    QPoint at;
    QFont font;
    QString text;
    // Drawn after the number, as in "残り #.0 秒".
    QString after;
    int max;
};

std::optional<NumberProbe> ParseNumberProbe(const QString& argument) {
    const QStringList parts = argument.split(':');
    if (parts.size() != 6) {
        return std::nullopt;
    }
    const std::optional<QRgb> colour = ParseColour(parts[0]);
    const std::optional<std::vector<int>> corner = ParseNumbers(parts[1], 2);
    const std::optional<std::vector<int>> numbers = ParseNumbers(parts[2] + ',' + parts[5], 2);
    if (!colour || !corner || !numbers) {
        return std::nullopt;
    }
    const qsizetype mark = parts[4].indexOf('#');
    const QString before = mark < 0 ? parts[4] : parts[4].left(mark);
    const QString after = mark < 0 ? QString() : parts[4].mid(mark + 1);
    return NumberProbe{*colour,
                       QPoint((*corner)[0], (*corner)[1]),
                       CreatePointFont((*numbers)[0], parts[3]),
                       before,
                       after,
                       (*numbers)[1]};
}

// Draws every candidate as the view draws it, in the same font on black, and takes the one whose
// pixels differ least from the picture's; exact when mismatch is 0.
int ReadNumber(const QImage& image, int viewTop, const NumberProbe& probe, long& mismatch) {
    const QFontMetrics metrics(probe.font);
    const QPoint origin = probe.at + QPoint(0, viewTop);
    const QRect cell(origin,
                     QSize(metrics.horizontalAdvance(probe.text + QString::number(probe.max) +
                                                     QStringLiteral("00") + probe.after),
                           metrics.height()));
    const QRect area = cell.intersected(image.rect());
    int best = -1;
    mismatch = std::numeric_limits<long>::max();
    for (int number = 0; number <= probe.max; ++number) {
        QImage drawn(image.size(), QImage::Format_RGB32);
        drawn.fill(Qt::black);
        QPainter painter(&drawn);
        painter.setFont(probe.font);
        painter.setPen(QColor::fromRgb(probe.colour));
        painter.drawText(origin + QPoint(0, metrics.ascent()),
                         probe.text + QString::number(number) + probe.after);
        painter.end();
        long differing = 0;
        for (int y = area.top(); y <= area.bottom(); ++y) {
            for (int x = area.left(); x <= area.right(); ++x) {
                differing += (drawn.pixel(x, y) & 0xFFFFFF) != (image.pixel(x, y) & 0xFFFFFF);
            }
        }
        if (differing < mismatch) {
            mismatch = differing;
            best = number;
        }
    }
    return best;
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
        if (args[i].startsWith(QStringLiteral("read="))) {
            const std::optional<NumberProbe> probe = ParseNumberProbe(args[i].mid(5));
            if (!probe) {
                std::fprintf(stderr, "screen_probe: bad read %s\n", qPrintable(args[i]));
                return 2;
            }
            long mismatch = 0;
            const int number = ReadNumber(image, viewTop, *probe, mismatch);
            std::printf("read %d mismatch %ld\n", number, mismatch);
            if (mismatch != 0) {
                status = 1;
            }
            continue;
        }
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
