// SPDX-License-Identifier: GPL-3.0-or-later
// Runs one of the program's writing operations on a data directory, through the program's
// own code, and prints what the user would see, one item a line:
//   TOLD: <title> | <text>      every message (line ends shown as \n)
//   ASKED: <title>              every question; all are answered Yes
//   ENTERED: <values>           an editor's boxes just before its save button is pressed
//   SHOWN: <values>             the same boxes afterwards
//   OPEN: yes|no                whether the editor is still open
//   RESULT: ok|failed|silent    what the operation reported; silent when it reports nothing
// Usage: FaultDriver <scenario> <data directory>. Run under the fault shim by the fault table.
#include "FakeClock.h"
#include "Locales.h"
#include "MenuTrigger.h"
#include "RecordingOpener.h"
#include "app/owners/LeftoverFiles.h"
#include "app/window/Main.h"
#include "common/DataDir.h"
#include "common/LogFields.h"
#include "common/NumberText.h"
#include "common/Questions.h"
#include "common/Regional.h"
#include "log/AccessLog.h"
#include "log/DataUseText.h"
#include "tariff/Charges.h"
#include "tariff/GetBudget.h"
#include "tariff/Isp.h"
#include "tariff/TariffFiles.h"
#include "tariff/TariffStore.h"
#include "web/WebList.h"

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <cstdio>
#include <functional>
#include <map>

namespace dialtaly {
namespace {

class PrintingQuestions final : public Questions {
public:
    bool askYesNo(const QString& title, const QString& /*text*/, QuestionDefault) override
    {
        print(QStringLiteral("ASKED: ") + title);
        return true;
    }
    void tell(const QString& title, const QString& text) override
    {
        QString shown = text;
        shown.replace(QLatin1Char('\r'), QStringLiteral("\\r"));
        shown.replace(QLatin1Char('\n'), QStringLiteral("\\n"));
        print(QStringLiteral("TOLD: ") + title + QStringLiteral(" | ") + shown);
    }
    static void print(const QString& line)
    {
        std::fputs(line.toUtf8().constData(), stdout);
        std::fputc('\n', stdout);
        std::fflush(stdout);
    }
};

// The call the log scenarios stop or recover: Wednesday 12 March 2025, 10:00 to 10:31.
const QDateTime CallStart(QDate(2025, 3, 12), QTime(10, 0));
const QDateTime Now(QDate(2025, 3, 12), QTime(10, 31));

struct Context {
    explicit Context(const QString& path) : dir(path) {}
    DataDir dir;
    PrintingQuestions questions;
    test::FakeClock clock{Now};
    Regional regional = test::british();
};

void result(bool ok)
{
    PrintingQuestions::print(ok ? QStringLiteral("RESULT: ok") : QStringLiteral("RESULT: failed"));
}

// The call's line as the meter hands it out at 10:31.
LogFields callFields(const Regional& regional)
{
    LogFields fields;
    fields.startTime = padRight(regional.shortTime(CallStart.time()), 7);
    fields.startDate = padRight(regional.longDate(CallStart.date()), 30);
    fields.cost = padRight(QStringLiteral("£0.51"), 8);
    fields.duration = QStringLiteral("00:31:00");
    return fields;
}

QLineEdit* box(QWidget& window, const QString& name)
{
    auto* found = window.findChild<QLineEdit*>(name);
    if (!found)
        qFatal("no box %s", qPrintable(name));
    return found;
}

void click(QWidget& window, const QString& name)
{
    auto* button = window.findChild<QPushButton*>(name);
    if (!button)
        qFatal("no button %s", qPrintable(name));
    QTest::mouseClick(button, Qt::LeftButton);
}

// Every box of the window, by object name, in a fixed order.
QString boxValues(QWidget& window)
{
    std::map<QString, QString> values;
    for (QLineEdit* edit : window.findChildren<QLineEdit*>())
        values[edit->objectName()] = edit->text();
    QStringList parts;
    for (const auto& [name, text] : values)
        parts << name + QLatin1Char('=') + text;
    return parts.join(QLatin1Char(';'));
}

// Presses the editor's save button and reports what is left on the screen.
void pressSave(QDialog& editor, const QString& button)
{
    PrintingQuestions::print(QStringLiteral("ENTERED: ") + boxValues(editor));
    click(editor, button);
    PrintingQuestions::print(QStringLiteral("SHOWN: ") + boxValues(editor));
    PrintingQuestions::print(editor.isVisible() ? QStringLiteral("OPEN: yes")
                                                : QStringLiteral("OPEN: no"));
}

void autosave(Context& c)
{
    AccessLog log(c.dir, c.questions, c.clock);
    result(log.Autosave(callFields(c.regional)));
}

void record(Context& c)
{
    AccessLog log(c.dir, c.questions, c.clock);
    result(log.offerToRecord(callFields(c.regional)));
}

// The figures the byte scenarios give a call of received bytes: one part, from its start.
DataUse dataOf(quint64 received)
{
    DataUse use;
    use.received = received;
    use.sent = received / 10;
    use.parts = {{CallStart, use.total()}};
    return use;
}

// As "record", the call's bytes kept with it: its autosave at 10:20, then the stop.
void recordBytes(Context& c)
{
    AccessLog log(c.dir, c.questions, c.clock);
    LogFields earlier = callFields(c.regional);
    earlier.cost = padRight(QStringLiteral("£0.33"), 8);
    earlier.duration = QStringLiteral("00:20:00");
    log.setCallData(dataOf(2000));
    log.Autosave(earlier);
    log.setCallData(dataOf(3100));
    result(log.offerToRecord(callFields(c.regional)));
}

// Two calls in one session: the first as "record" stops it, then a second, autosaved,
// stopped and recorded after it.
void recordTwo(Context& c)
{
    AccessLog log(c.dir, c.questions, c.clock);
    log.offerToRecord(callFields(c.regional));
    c.clock.advance(2 * 60);
    LogFields second = callFields(c.regional);
    second.startTime = padRight(c.regional.shortTime(QTime(10, 33)), 7);
    second.cost = padRight(QStringLiteral("£0.05"), 8);
    second.duration = QStringLiteral("00:01:00");
    log.Autosave(second);
    second.cost = padRight(QStringLiteral("£0.07"), 8);
    second.duration = QStringLiteral("00:02:00");
    log.offerToRecord(second);
    PrintingQuestions::print(QStringLiteral("RESULT: silent"));
}

// The next start: what killed writes left is tidied, then the calls left are offered.
void recovery(Context& c)
{
    removeOwnLeftovers(c.dir);
    AccessLog log(c.dir, c.questions, c.clock);
    const RecoveryOutcome outcome = log.OfferRecovery();
    result(outcome == RecoveryOutcome::Recorded || outcome == RecoveryOutcome::AlreadyRecorded);
}

void tariff(Context& c)
{
    Charges editor(c.dir, c.questions, c.regional);
    if (!editor.load()) {
        result(false);
        return;
    }
    editor.show();
    box(editor, QStringLiteral("Text1(7)"))->setText(QStringLiteral("4.2"));
    for (int day = 0; day < 6; ++day)
        click(editor, QStringLiteral("Command1"));
    box(editor, QStringLiteral("Text1(6)"))->setText(QStringLiteral("1.1"));
    box(editor, QStringLiteral("Text2"))->setText(QStringLiteral("7"));
    pressSave(editor, QStringLiteral("Command1"));
    result(editor.saved());
}

void plan(Context& c)
{
    ISP editor(c.dir, c.questions, c.regional);
    if (!editor.load()) {
        result(false);
        return;
    }
    editor.show();
    box(editor, QStringLiteral("Text2(0)"))->setText(QStringLiteral("12"));
    box(editor, QStringLiteral("Text2(2)"))->setText(QStringLiteral("7.50"));
    box(editor, QStringLiteral("Text2(3)"))->setText(QStringLiteral("1.20"));
    pressSave(editor, QStringLiteral("Command1"));
    result(editor.saved());
}

void budget(Context& c)
{
    GetBudget dialog(c.dir, c.questions, c.regional);
    dialog.show();
    box(dialog, QStringLiteral("Text1"))->setText(QStringLiteral("35"));
    pressSave(dialog, QStringLiteral("Command1"));
    result(dialog.saved());
}

void shortcuts(Context& c)
{
    weblist editor(c.dir, c.questions);
    editor.show();
    box(editor, QStringLiteral("Text1(0)"))->setText(QStringLiteral("BBC News"));
    box(editor, QStringLiteral("Text2(0)"))->setText(QStringLiteral("https://www.bbc.co.uk/news"));
    pressSave(editor, QStringLiteral("Command1"));
    result(editor.result() == QDialog::Accepted);
}

void triggerOrFail(Main& window, const char* name)
{
    if (!test::triggerEnabledItem(window, QString::fromLatin1(name)))
        qFatal("%s is missing or disabled", name);
}

// The main window's own paths; they report only by telling the user.
void withMainWindow(Context& c, const std::function<void(Main&)>& run)
{
    test::RecordingOpener opener;
    Main window(c.dir, c.clock, c.questions, c.regional, opener);
    run(window);
    PrintingQuestions::print(QStringLiteral("RESULT: silent"));
}

void settings(Context& c)
{
    withMainWindow(c, [](Main& window) {
        triggerOrFail(window, "Edit24Hour");
        triggerOrFail(window, "EditUpdate5");
        window.show();
        window.close();
    });
}

void firstStart(Context& c)
{
    withMainWindow(c, [](Main& window) { window.startUp(); });
}

void restoreDefaults(Context& c)
{
    withMainWindow(c, [](Main& window) { triggerOrFail(window, "EditDefaultTel"); });
}

// The tariff files' owner on its own, as start-up and Restore defaults call it.
void missingDefaults(Context& c)
{
    TariffFiles(c.dir, c.questions).writeMissingDefaults();
    PrintingQuestions::print(QStringLiteral("RESULT: silent"));
}

void tariffDefaults(Context& c)
{
    TariffFiles(c.dir, c.questions).writeDefaults({});
    PrintingQuestions::print(QStringLiteral("RESULT: silent"));
}

void repair(Context& c)
{
    TariffStore store;
    TariffFiles(c.dir, c.questions).loadWithRepair(store);
    PrintingQuestions::print(QStringLiteral("RESULT: silent"));
}

const std::map<QString, void (*)(Context&)> Scenarios = {
    {QStringLiteral("autosave"), autosave},
    {QStringLiteral("record"), record},
    {QStringLiteral("record-two"), recordTwo},
    {QStringLiteral("record-bytes"), recordBytes},
    {QStringLiteral("recovery"), recovery},
    {QStringLiteral("tariff"), tariff},
    {QStringLiteral("plan"), plan},
    {QStringLiteral("budget"), budget},
    {QStringLiteral("shortcuts"), shortcuts},
    {QStringLiteral("settings"), settings},
    {QStringLiteral("first-start"), firstStart},
    {QStringLiteral("restore"), restoreDefaults},
    {QStringLiteral("missing-defaults"), missingDefaults},
    {QStringLiteral("tariff-defaults"), tariffDefaults},
    {QStringLiteral("repair"), repair},
};

} // namespace
} // namespace dialtaly

int main(int argc, char** argv)
{
    using namespace dialtaly;
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    const auto scenario = args.size() == 3 ? Scenarios.find(args[1]) : Scenarios.end();
    if (scenario == Scenarios.end()) {
        std::fprintf(stderr, "usage: FaultDriver <scenario> <data directory>\n");
        return 2;
    }
    Context context(args[2]);
    scenario->second(context);
    return 0;
}
