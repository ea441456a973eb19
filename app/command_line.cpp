#include "app/command_line.h"

#include <QCommandLineParser>
#include <QCoreApplication>

QStringList ParseCommandLine(const QStringList& arguments) {
    QCoreApplication::setApplicationVersion(QStringLiteral(WENDRAKE_VERSION));
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("A typing practice game."));
    parser.addHelpOption();
    parser.addVersionOption();
    parser.addPositionalArgument(QStringLiteral("file"),
                                 QStringLiteral("A document to open; nothing of it is used."),
                                 QStringLiteral("[file]"));
    parser.process(arguments);
    return parser.positionalArguments();
}
