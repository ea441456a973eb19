#include "platform/point_font.h"

#include <QFontInfo>
#include <QStringList>
#include <cmath>

namespace {

QStringList FamiliesFor(const QString& face) {
    if (face == QStringLiteral("MS 明朝")) {
        return {face, QStringLiteral("IPAMincho"), QStringLiteral("Noto Serif CJK JP")};
    }
    if (face == QStringLiteral("Times New Roman")) {
        return {face, QStringLiteral("Liberation Serif")};
    }
    if (face == QStringLiteral("ＭＳ Ｐゴシック")) {
        return {face, QStringLiteral("IPAPGothic")};
    }
    return {face};
}

}  // namespace

int PointFontPixelSize(int tenths) {
    return static_cast<int>(std::lround(tenths * 96.0 / 720.0));
}

QFont CreatePointFont(int tenths, const QString& face) {
    QFont font;
    font.setFamilies(FamiliesFor(face));
    font.setPixelSize(PointFontPixelSize(tenths));
    return font;
}

QFont DefaultGuiFont() {
    QFont font;
    font.setFamilies(FamiliesFor(QStringLiteral("ＭＳ Ｐゴシック")));
    font.setPixelSize(16);
    return font;
}

QFont WithScreenJapaneseFace(const QFont& font) {
    QFont withFace = font;
    // The face the system resolved, since a generic name such as "Sans Serif" counts as missing
    // among several families and would leave every glyph to the Japanese face.
    QStringList families{QFontInfo(font).family()};
    families += DefaultGuiFont().families().mid(1);
    withFace.setFamilies(families);
    return withFace;
}
