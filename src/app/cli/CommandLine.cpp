// SPDX-License-Identifier: GPL-3.0-or-later
#include "CommandLine.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>

#include <array>
#include <utility>
#include <vector>

namespace dialtaly {

namespace {

// The arguments QGuiApplication and QApplication take for themselves, with one dash or two;
// the first group is followed by a value ("-platform offscreen" or "-platform=offscreen").
constexpr std::array QtOptionsWithValue = {"platform",        "platformpluginpath",
                                           "platformtheme",   "plugin",
                                           "qwindowgeometry", "qwindowicon",
                                           "qwindowtitle",    "geometry",
                                           "title",           "icon",
                                           "display",         "name",
                                           "style",           "stylesheet",
                                           "session",         "visual",
                                           "qmljsdebugger"};
// A name must stand in the list that fits it: a flag put among the options with a value would
// swallow the argument after it, and an option with a value put here would leave its value behind
// as a stray argument. No option of the program's own may share a name with either list, as it
// would be dropped before the parser sees it.
constexpr std::array QtFlags = {"reverse", "widgetcount", "nograb",
                                "dograb",  "sync",        "testability"};

// The option's name without its dashes and any "=value"; empty for what is no option.
QString optionName(const QString& argument)
{
    // A lone "-" passes this test and ends up with an empty name too, so it matches neither list
    // and is kept.
    if (!argument.startsWith(QLatin1Char('-')) || argument == QLatin1String("--"))
        return {};
    QString name = argument.mid(argument.startsWith(QLatin1String("--")) ? 2 : 1);
    // Both "--platform=offscreen" and "-platform" come out as "platform".
    return name.section(QLatin1Char('='), 0, 0);
}

// Runs before the parser, which knows none of Qt's options and would refuse the whole line over
// one of them. What is kept stays in its order.
QStringList withoutQtOptions(const QStringList& arguments)
{
    QStringList kept;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString& argument = arguments[i];
        // QCommandLineParser::parse takes the first entry for the program's name and skips it, so
        // it has to stay whatever it looks like.
        if (i == 0) {
            kept << argument;
            continue;
        }
        // Everything after "--" is no option at all.
        if (argument == QLatin1String("--")) {
            // The "--" goes along with the rest, so the parser also takes what follows as
            // positional, and readCommandLine then refuses it.
            kept << arguments.mid(i);
            break;
        }
        const QString name = optionName(argument);
        bool withValue = false;
        for (const char* qt : QtOptionsWithValue)
            withValue = withValue || name == QLatin1String(qt);
        if (withValue) {
            // The value is the next argument unless it is joined by "=". In "-platform offscreen
            // --status" this steps over "offscreen" and the loop goes on at "--status". With the
            // option last, the index passes the end and the loop stops.
            if (!argument.contains(QLatin1Char('=')))
                ++i;
            continue;
        }
        bool flag = false;
        for (const char* qt : QtFlags)
            flag = flag || name == QLatin1String(qt);
        if (!flag)
            kept << argument;
    }
    return kept;
}

// The descriptions are translated as the object is built, so it is made afresh in each function
// that needs it; a static one could be built before the translator is installed and stay
// untranslated.
struct Options {
    QCommandLineOption help{{QStringLiteral("h"), QStringLiteral("help")},
                            QCoreApplication::translate("CommandLine", "Show this help and exit.")};
    QCommandLineOption version{
        {QStringLiteral("v"), QStringLiteral("version")},
        QCoreApplication::translate("CommandLine", "Show the version and exit.")};
    QCommandLineOption status{
        QStringLiteral("status"),
        QCoreApplication::translate(
            "CommandLine", "Print this month's figures as the \"This month\" panel shows them, "
                           "and the running call, then exit. Writes nothing.")};
    QCommandLineOption json{
        QStringLiteral("json"),
        QCoreApplication::translate("CommandLine",
                                    "With --status: print the figures as JSON, with plain numbers "
                                    "(amounts in the currency's units, times in seconds).")};
    QCommandLineOption start{
        QStringLiteral("start"),
        QCoreApplication::translate("CommandLine",
                                    "Start a call in the copy running on the data folder; "
                                    "with none running, start Dialtaly and the call.")};
    QCommandLineOption stop{QStringLiteral("stop"),
                            QCoreApplication::translate("CommandLine",
                                                        "Stop the call in the copy running on the "
                                                        "data folder, which then asks whether to "
                                                        "record it.")};
    QCommandLineOption toggle{
        QStringLiteral("toggle"),
        QCoreApplication::translate("CommandLine", "Start the call in the copy running on the "
                                                   "data folder, or stop it if one runs.")};
    // The last argument, the value's name, is what makes this option take a value; the others are
    // plain switches.
    QCommandLineOption dataDir{
        QStringLiteral("data-dir"),
        QCoreApplication::translate("CommandLine",
                                    "Keep and read the access logs, tariffs and settings in DIR "
                                    "instead of the folder Dialtaly chooses."),
        QCoreApplication::translate("CommandLine", "DIR")};

    void addTo(QCommandLineParser& parser) const
    {
        // Without this mode "-stop" would be read as the bundled letters s, t, o and p, and not as
        // "--stop".
        parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
        parser.setApplicationDescription(QCoreApplication::translate(
            "CommandLine", "Dialtaly times your calls online and works out what they cost, "
                           "by your telephone tariff and your ISP's plan, against a monthly "
                           "budget. Without options it opens its window."));
        // The order here is the order of the options in the help text.
        for (const QCommandLineOption* option :
             {&help, &version, &status, &json, &start, &stop, &toggle, &dataDir})
            parser.addOption(*option);
    }
};

} // namespace

QString versionText()
{
    // The version comes from the application object, so it has to be set there before this is
    // called.
    return QStringLiteral("dialtaly ") + QCoreApplication::applicationVersion() + QLatin1Char('\n');
}

QString helpText()
{
    QCommandLineParser parser;
    Options().addTo(parser);
    QString text = parser.helpText();
    // The usage line names the program as it was started; a man page made from it would
    // hold the build's folder.
    const QStringList arguments = QCoreApplication::arguments();
    if (!arguments.isEmpty()) {
        // Only a match within the first line, the usage line, is replaced, so the same text
        // further down is left alone.
        const qsizetype at = text.indexOf(arguments.first());
        if (at >= 0 && at < text.indexOf(QLatin1Char('\n')))
            text.replace(at, arguments.first().size(), QStringLiteral("dialtaly"));
    }
    return text;
}

// The first error found is the one kept. The mode may be set even so: "--start --stop" gives Start
// and an error, so a caller has to look at the error before the mode.
CommandLine readCommandLine(const QStringList& arguments)
{
    CommandLine line;
    QCommandLineParser parser;
    const Options options;
    options.addTo(parser);
    // parse(), unlike process(), neither prints nor exits, so a bad option comes back to the
    // caller as text.
    if (!parser.parse(withoutQtOptions(arguments))) {
        line.error = parser.errorText();
        return line;
    }
    if (!parser.positionalArguments().isEmpty()) {
        line.error = QCoreApplication::translate("CommandLine", "Unexpected argument '%1'.")
                         .arg(parser.positionalArguments().first());
        return line;
    }
    // The order of this table, not that of the command line, decides which mode is taken first and
    // which two are named in the error. --json and --data-dir are left out because they only go
    // with a mode.
    std::vector<std::pair<const QCommandLineOption*, CommandMode>> modes = {
        {&options.help, CommandMode::Help},     {&options.version, CommandMode::Version},
        {&options.status, CommandMode::Status}, {&options.start, CommandMode::Start},
        {&options.stop, CommandMode::Stop},     {&options.toggle, CommandMode::Toggle}};
    QStringList given;
    for (const auto& [option, mode] : modes)
        if (parser.isSet(*option)) {
            // The last name is the long one: "-v --status" is reported as "--version and
            // --status".
            given << QStringLiteral("--") + option->names().last();
            // Window stands for "no mode yet", so later matches do not replace the first.
            if (line.mode == CommandMode::Window)
                line.mode = mode;
        }
    // Help asked for beside anything else is still help.
    if (parser.isSet(options.help))
        line.mode = CommandMode::Help;
    else if (given.size() > 1)
        line.error = QCoreApplication::translate("CommandLine", "%1 and %2 cannot go together.")
                         .arg(given[0], given[1]);
    line.json = parser.isSet(options.json);
    // Beside --help it is let through, as help wins over everything else.
    if (line.json && line.mode != CommandMode::Status && line.mode != CommandMode::Help &&
        line.error.isEmpty())
        line.error = QCoreApplication::translate("CommandLine", "--json goes with --status.");
    if (parser.isSet(options.dataDir)) {
        const QString dir = parser.value(options.dataDir);
        // The parser refuses a missing value itself, but lets an empty one through, as in
        // "--data-dir=".
        if (dir.isEmpty() && line.error.isEmpty())
            line.error = QCoreApplication::translate("CommandLine", "--data-dir needs a folder.");
        // Made absolute against the folder the command was run in: "../b/" given in /home/a
        // becomes /home/b.
        line.dataDir = QDir::cleanPath(QDir::current().absoluteFilePath(dir));
    }
    return line;
}

} // namespace dialtaly
