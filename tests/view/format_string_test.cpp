#include <QDir>
#include <QProcess>
#include <QTemporaryDir>
#include <clocale>
#include <cstdlib>
#include <string>

#include <gtest/gtest.h>

#include "platform/format_string.h"
#include "qt_printers.h"

namespace {

// Makes a locale with a decimal comma available, compiling it into a private folder when the
// system has none; empty when that is impossible here.
std::string CommaLocale(const QTemporaryDir& folder) {
    for (const char* name : {"de_DE.UTF-8", "fr_FR.UTF-8"}) {
        if (std::setlocale(LC_NUMERIC, name) != nullptr) {
            return name;
        }
    }
    const QString target = QDir(folder.path()).filePath(QStringLiteral("de_DE.UTF-8"));
    if (QProcess::execute(QStringLiteral("localedef"),
                          {QStringLiteral("-i"), QStringLiteral("de_DE"), QStringLiteral("-f"),
                           QStringLiteral("UTF-8"), target}) != 0) {
        return {};
    }
    setenv("LOCPATH", folder.path().toLocal8Bit().constData(), 1);
    return std::setlocale(LC_NUMERIC, "de_DE.UTF-8") != nullptr ? "de_DE.UTF-8" : "";
}

TEST(FormatStringTest, FormatsLikePrintfWithUtf8Texts) {
    EXPECT_EQ(FormatString("[ 時間 ] %3.1f 秒", 59.999657f), QStringLiteral("[ 時間 ] 60.0 秒"));
    EXPECT_EQ(FormatString("[ 総得点 ] %d ", -12), QStringLiteral("[ 総得点 ] -12 "));
    EXPECT_EQ(FormatString("%3.1f%%", 97.35f), QStringLiteral("97.3%"));
    const std::string longText(1000, 'x');
    EXPECT_EQ(FormatString("%s!", longText.c_str()), QString::fromStdString(longText + "!"));
}

TEST(FormatStringTest, KeepsTheFullStopUnderALocaleWithADecimalComma) {
    const QTemporaryDir folder;
    const std::string previous = std::setlocale(LC_NUMERIC, nullptr);
    const std::string comma = CommaLocale(folder);
    if (comma.empty()) {
        GTEST_SKIP() << "no locale with a decimal comma can be made here";
    }
    char plain[32];
    std::snprintf(plain, sizeof plain, "%0.1f", 0.5);
    const QString formatted = FormatString("経過時間 %0.1f", 0.5);
    std::setlocale(LC_NUMERIC, previous.c_str());

    ASSERT_STREQ(plain, "0,5") << "the locale should have a decimal comma";
    EXPECT_EQ(formatted, QStringLiteral("経過時間 0.5"));
}

}  // namespace
