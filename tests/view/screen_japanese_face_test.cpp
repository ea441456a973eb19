// The menus' font takes its Japanese glyphs from the face the screens draw with, and keeps the
// face the system chose for everything else.
#include <QApplication>
#include <QFontInfo>
#include <QGlyphRun>
#include <QRawFont>
#include <QSet>
#include <QTextLayout>

#include <gtest/gtest.h>

#include "platform/point_font.h"

namespace {

// The faces the glyphs of the text come from.
QSet<QString> FacesOf(const QString& text, const QFont& font) {
    QTextLayout layout(text, font);
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    QSet<QString> faces;
    for (const QGlyphRun& run : layout.glyphRuns()) {
        faces.insert(run.rawFont().familyName());
    }
    return faces;
}

TEST(ScreenJapaneseFace, KanaFromTheScreensFaceLatinFromTheSystemsFace) {
    const QFont system = QApplication::font();
    const QFont menus = WithScreenJapaneseFace(system);
    const QString screens = QFontInfo(DefaultGuiFont()).family();
    EXPECT_EQ(FacesOf(QStringLiteral("タイピング設定"), menus), QSet<QString>{screens});
    EXPECT_EQ(FacesOf(QStringLiteral("Start (T)"), menus),
              FacesOf(QStringLiteral("Start (T)"), system));
    EXPECT_EQ(menus.pixelSize(), system.pixelSize());
    EXPECT_EQ(menus.pointSizeF(), system.pointSizeF());
}

}  // namespace
