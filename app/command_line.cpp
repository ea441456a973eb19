#include "app/command_line.h"

#include <QCommandLineParser>
#include <QCoreApplication>

namespace {

// The options that QGuiApplication, QApplication and the X11 platform read, without their
// leading dash. Qt accepts each with one dash or two.
const QStringList kQtOptionsWithValue = {
    QStringLiteral("platform"),        QStringLiteral("platformpluginpath"),
    QStringLiteral("platformtheme"),   QStringLiteral("plugin"),
    QStringLiteral("qwindowgeometry"), QStringLiteral("geometry"),
    QStringLiteral("qwindowtitle"),    QStringLiteral("title"),
    QStringLiteral("qwindowicon"),     QStringLiteral("icon"),
    QStringLiteral("display"),         QStringLiteral("name"),
    QStringLiteral("session"),         QStringLiteral("style"),
    QStringLiteral("stylesheet"),
};
const QStringList kQtFlags = {
    QStringLiteral("reverse"), QStringLiteral("widgetcount"), QStringLiteral("nograb"),
    QStringLiteral("dograb"),  QStringLiteral("sync"),
};
// Written as -option=value.
const QStringList kQtOptionsWithEquals = {
    QStringLiteral("style"),
    QStringLiteral("stylesheet"),
    QStringLiteral("qmljsdebugger"),
};

// The option's name without its dashes; empty for an argument that is not a single-dash or
// double-dash word.
QString OptionName(const QString& argument) {
    if (argument.startsWith(QStringLiteral("--"))) {
        return argument.mid(2);
    }
    if (argument.startsWith(QLatin1Char('-'))) {
        return argument.mid(1);
    }
    return {};
}

bool IsQtOptionWithEquals(const QString& name) {
    const qsizetype equals = name.indexOf(QLatin1Char('='));
    return equals > 0 && kQtOptionsWithEquals.contains(name.left(equals));
}

}  // namespace

QStringList WithoutQtOptions(const QStringList& arguments) {
    // The program's name stays first.
    QStringList kept = arguments.mid(0, 1);
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        const QString& argument = arguments[i];
        if (argument == QStringLiteral("--")) {
            // Everything after it is a file name, whatever it looks like.
            kept += arguments.mid(i);
            break;
        }
        const QString name = OptionName(argument);
        if (kQtOptionsWithValue.contains(name)) {
            ++i;
        } else if (!kQtFlags.contains(name) && !IsQtOptionWithEquals(name)) {
            kept += argument;
        }
    }
    return kept;
}

CCommandLineInfo ParseCommandLine(const QStringList& arguments) {
    QCoreApplication::setApplicationVersion(QStringLiteral(WENDRAKE_VERSION));
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral(
        "A typing practice game.\n\nQt's own options (-platform, -display, -style, -geometry "
        "and the others) are accepted as well."));
    parser.addHelpOption();
    parser.addVersionOption();
    const QCommandLineOption dataDir(
        {QStringLiteral("d"), QStringLiteral("data-dir")},
        QStringLiteral("The folder of q.txt, info.ini and every other file the game keeps; it "
                       "is created when missing and given the sample questions when it has no "
                       "q.txt. Without it the current folder is used as it is."),
        QStringLiteral("DIR"));
    parser.addOption(dataDir);
    const QCommandLineOption drillDictionaries(
        QStringLiteral("drill-dictionaries"),
        QStringLiteral("A folder holding edict, kanjidic and ipadic/*.csv, read for the drills' "
                       "word list in place of the installed dictionaries."),
        QStringLiteral("DIR"));
    parser.addOption(drillDictionaries);
    parser.addPositionalArgument(QStringLiteral("file"),
                                 QStringLiteral("A document to open; nothing of it is used."),
                                 QStringLiteral("[file]"));
    parser.process(WithoutQtOptions(arguments));
    return {parser.positionalArguments(), parser.value(dataDir), parser.value(drillDictionaries)};
}
