/*
 * Turns the program's arguments into one TCommandLine. It records what to do (play, help, version
 * or error), the text to print, and either a saved game to open or a numbered deal with its pack
 * count. ParseCommandLine runs Qt's parser over the full list. AsksForInfoOnly scans the raw argv
 * without Qt, so help and version can be answered before the application object exists.
 */
#include "command_line.h"

#include <QCommandLineParser>
#include <QCoreApplication>

#include <cstring>

namespace zx::app {

TCommandLine ParseCommandLine(const QStringList& args)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(QCoreApplication::translate("main",
        "The \"24\" card puzzle: make 24 from the values of four cards with + - * / and parentheses."));
    const QCommandLineOption help = parser.addHelpOption();
    const QCommandLineOption version = parser.addVersionOption();
    const QCommandLineOption deal(QStringLiteral("deal"),
        QCoreApplication::translate("main", "Play the numbered deal N (1 to 2147483647): the same hands in "
                                            "the same order for everyone who plays it."),
        QStringLiteral("N"));
    parser.addOption(deal);
    const QCommandLineOption packs(QStringLiteral("packs"),
        QCoreApplication::translate("main", "The packs (1 to 5) of the numbered deal's shoe; the number of "
                                            "packs is part of the deal. Default: the \"Decks\" setting."),
        QStringLiteral("P"));
    parser.addOption(packs);
    parser.addPositionalArgument(QStringLiteral("file"),
        QCoreApplication::translate("main", "A saved game (*.vtx) to open."), QStringLiteral("[file]"));

    TCommandLine line;
    const QString program = QStringLiteral("zentorix");
    // Unknown options or a missing option value stop here. What is then no longer Play, so the
    // deal checks below are skipped.
    if (!parser.parse(args)) {
        line.What = TCommandLine::Error;
        line.Text = QStringLiteral("%1: %2\n").arg(program, parser.errorText());
    } else if (parser.isSet(help) || parser.isSet(QStringLiteral("help-all"))) {
        line.What = TCommandLine::Help;
        // Without an application object the usage line names a placeholder.
        line.Text = parser.helpText().replace(QStringLiteral("<executable_name>"), program);
    } else if (parser.isSet(version)) {
        line.What = TCommandLine::Version;
        line.Text = QStringLiteral("%1 %2\n").arg(program, QCoreApplication::applicationVersion());
    } else if (parser.positionalArguments().size() > 1) {
        line.What = TCommandLine::Error;
        line.Text
            = QCoreApplication::translate("main", "%1: only one saved game can be opened; got \"%2\".\n")
                  .arg(program, parser.positionalArguments().join(QStringLiteral("\", \"")));
    } else if (!parser.positionalArguments().isEmpty()) {
        line.File = parser.positionalArguments().constFirst();
    }
    // Deal options are checked only on an otherwise accepted Play line. --packs without --deal
    // fails the first check.
    if (line.What == TCommandLine::Play && (parser.isSet(deal) || parser.isSet(packs))) {
        bool numberOk = false, packsOk = true;
        // Read as a 64-bit number so that a value past the int range fails the bound check instead
        // of wrapping: 2147483648 parses but is rejected.
        const qlonglong number = parser.value(deal).toLongLong(&numberOk);
        // Without --packs, packsOk stays true and the count stays 0, which means the "Decks"
        // setting.
        const int packCount = parser.isSet(packs) ? parser.value(packs).toInt(&packsOk) : 0;
        if (!parser.isSet(deal) || !numberOk || number < 1 || number > 2147483647) {
            line.What = TCommandLine::Error;
            line.Text = QCoreApplication::translate("main", "%1: --deal needs a number from 1 to 2147483647.\n")
                            .arg(program);
        } else if (!packsOk || (parser.isSet(packs) && (packCount < 1 || packCount > 5))) {
            line.What = TCommandLine::Error;
            line.Text
                = QCoreApplication::translate("main", "%1: --packs needs a number from 1 to 5.\n").arg(program);
        } else if (!line.File.isEmpty()) {
            line.What = TCommandLine::Error;
            line.Text = QCoreApplication::translate("main", "%1: a saved game and a deal cannot both be opened.\n")
                            .arg(program);
        } else {
            // The cast keeps the value, since it was bounded to the int range above.
            line.Deal = static_cast<int>(number);
            line.Packs = packCount;
        }
    }
    // Every error ends with the hint to run --help.
    if (line.What == TCommandLine::Error)
        line.Text
            += QCoreApplication::translate("main", "Try \"%1 --help\" for more information.\n").arg(program);
    return line;
}

// Any help or version flag before a bare -- counts, even alongside other options; arguments after
// -- are not options. The full parse that follows still decides whether the answer is really help
// or version.
bool AsksForInfoOnly(int argc, char** argv)
{
    for (int i = 1; i < argc; ++i) {
        const char* a = argv[i];
        if (std::strcmp(a, "--") == 0) return false;
        for (const char* info : {"-h", "--help", "-?", "--help-all", "-v", "--version"})
            if (std::strcmp(a, info) == 0) return true;
    }
    return false;
}

} // namespace zx::app
