// SPDX-License-Identifier: GPL-3.0-or-later
#include "LogPanel.h"

#include "DataUseText.h"

#include "LogDate.h"
#include "LogIndex.h"
#include "LogListModel.h"
#include "LogRecord.h"
#include "MonthFigures.h"
#include "common/NumberText.h"
#include "common/Questions.h"
#include "common/SafeFile.h"
#include "tariff/DataTariff.h"
#include "tariff/TariffStore.h"
#include "ui/Look.h"
#include "ui/Twips.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QFontMetricsF>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPushButton>
#include <QScrollBar>
#include <QStandardPaths>

#include <sys/stat.h>

namespace dialtaly {

namespace {

// Rows laid out at a time: a few milliseconds' work, so the window stays responsive.
constexpr int LayoutBatch = 4096;

// Window events run at most this often while a long log is read (once a block of it has
// been read), so the window keeps repainting.
constexpr qint64 MillisecondsBetweenEvents = 50;

// A log line's width; the data's columns start after it.
constexpr int LogLineColumns = 53;
constexpr int DataColumnWidth = 9;

QString dataColumns(const QString& data, const QString& cost)
{
    return QStringLiteral("  ") + data.rightJustified(DataColumnWidth) + QStringLiteral("  ") +
           cost.rightJustified(DataColumnWidth);
}

QString dataHeadings()
{
    //: Heads the column of each call's data in the log's listing and printout.
    return dataColumns(QCoreApplication::translate("LogPanel", "Data"),
                       //: Heads the column of each call's data cost, right of "Data".
                       QCoreApplication::translate("LogPanel", "Cost", "of the data"));
}

QFont fixedPitchFont(double points)
{
    QFont font(QStringLiteral("Courier New"));
    font.setStyleHint(QFont::TypeWriter);
    font.setFixedPitch(true);
    font.setPointSizeF(points);
    return font;
}

// Writes lines down the page the way a line printer would, starting a new page when the
// next line would not fit.
class PrintedLines {
public:
    PrintedLines(QPainter& painter, QPagedPaintDevice& printer)
        : m_painter(painter), m_printer(printer)
    {
    }

    void setFont(const QFont& font) { m_painter.setFont(font); }

    void print(const QString& text)
    {
        const QFontMetricsF metrics(m_painter.font(), &m_printer);
        const qreal height = metrics.lineSpacing();
        if (m_y > 0 && m_y + height > m_printer.height()) {
            m_printer.newPage();
            m_y = 0;
        }
        if (!text.isEmpty())
            m_painter.drawText(QPointF(0, m_y + metrics.ascent()), text);
        m_y += height;
    }

private:
    QPainter& m_painter;
    QPagedPaintDevice& m_printer;
    qreal m_y = 0;
};

} // namespace

LogPanel::LogPanel(const DataDir& dataDir, const Regional& regional, const TariffStore& tariffs,
                   Questions& questions, QWidget* parent, Controls controls)
    : QFrame(parent), m_dataDir(dataDir), m_regional(regional), m_tariffs(tariffs),
      m_questions(questions)
{
    setObjectName(QStringLiteral("Frame3"));
    setGeometry(twipsRect(60, 60, 6095, 4145));
    setFrameStyle(QFrame::Box | QFrame::Sunken);
    // It lies over the figure panels and must hide them.
    setAutoFillBackground(true);
    m_model = new LogListModel(this);
    hide();
    if (controls == Controls::Now)
        buildControls();
}

void LogPanel::setVisible(bool visible)
{
    // Made before the panel shows, so that they show with it.
    if (visible)
        buildControls();
    QFrame::setVisible(visible);
}

void LogPanel::buildControls()
{
    if (m_monthSelector)
        return;
    m_monthSelector = new QComboBox(this);
    m_monthSelector->setObjectName(QStringLiteral("Combo1"));
    m_monthSelector->setEditable(true);
    m_monthSelector->setInsertPolicy(QComboBox::NoInsert);
    m_monthSelector->setCompleter(nullptr);
    m_monthSelector->setGeometry(twips(60), twips(240), twips(1815),
                                 m_monthSelector->sizeHint().height());
    // A typed name selects nothing, even one that matches a month: Qt would otherwise pick
    // the matching entry when editing finishes.
    QObject::disconnect(m_monthSelector->lineEdit(), &QLineEdit::editingFinished, m_monthSelector,
                        nullptr);
    connect(m_monthSelector->lineEdit(), &QLineEdit::textEdited, this,
            &LogPanel::keepTypedTextUnselected);
    // A month chosen from the list is listed at once: what is printed, exported or deleted
    // is always the month on show, and a choice left unloaded would make that unclear.
    connect(m_monthSelector, &QComboBox::activated, this, &LogPanel::LoadAccessLog);
    m_monthSelector->setAccessibleName(QCoreApplication::translate("LogPanel", "Month"));
    m_monthSelector->lineEdit()->setAccessibleName(
        QCoreApplication::translate("LogPanel", "Month"));

    auto* loadButton = new QPushButton(QCoreApplication::translate("LogPanel", "&Load"), this);
    loadButton->setObjectName(QStringLiteral("Command5"));
    loadButton->setGeometry(twipsRect(4920, 240, 1095, 315));
    connect(loadButton, &QPushButton::clicked, this, &LogPanel::LoadAccessLog);

    QLabel* heading = placeLabel(this, QStringLiteral("Label21"),
                                 QCoreApplication::translate("LogPanel", "Internet access log"),
                                 2400, 300, 2415, 255);
    QFont headingFont = heading->font();
    headingFont.setBold(true);
    heading->setFont(headingFont);
    setTextColour(heading, Role::TitleText);

    QLabel* columns = m_columns =
        placeLabel(this, QStringLiteral("Label19"), QString(), 60, 600, 5955, 255);
    showColumnHeadings();
    columns->setFont(fixedPitchFont(otherFacePoints(8.25)));
    columns->setFrameStyle(QFrame::Box | QFrame::Plain);
    setBackground(columns, Role::PanelBackground);

    auto* list = m_list = new QListView(this);
    list->setObjectName(QStringLiteral("List1"));
    list->setAccessibleName(heading->text());
    list->setGeometry(twipsRect(60, 840, 5955, 3210));
    list->setFont(fixedPitchFont(otherFacePoints(8.25)));
    list->setModel(m_model);
    m_plainGrid = list->gridSize();
    // Every row has the same height, which keeps a list of many thousands of lines quick; the
    // rows are laid out in batches while the window waits, so the first ones show at once.
    list->setUniformItemSizes(true);
    list->setLayoutMode(QListView::Batched);
    list->setBatchSize(LayoutBatch);
    list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    fitListToRows();
    // The data's columns run past the list's width; their headings move with them.
    connect(list->horizontalScrollBar(), &QScrollBar::valueChanged, this,
            &LogPanel::followListAcross);

    fillMonths(m_currentMonth);
}

void LogPanel::showColumnHeadings()
{
    followListAcross(m_list ? m_list->horizontalScrollBar()->value() : 0);
}

void LogPanel::fitListToRows()
{
    if (!m_list)
        return;
    // The data's columns are scrolled to, not cut short: rows of the same size would
    // otherwise be as wide as the list.
    m_list->setTextElideMode(m_listedData ? Qt::ElideNone : Qt::ElideRight);
    const QModelIndex first = m_model->index(0);
    m_list->setGridSize(m_listedData && first.isValid() ? m_list->sizeHintForIndex(first)
                                                        : m_plainGrid);
}

void LogPanel::followListAcross(int pixels)
{
    if (!m_columns)
        return;
    //: Over the log's columns, in a fixed-pitch font: each word starts in the
    //: same column as its English one, so the line is as long as the English.
    QString headings = QCoreApplication::translate(
        "LogPanel", " Cost   Time   Date                          Duration");
    if (m_listedData) {
        headings = padRight(headings, LogLineColumns) + dataHeadings();
        const qreal perColumn =
            QFontMetricsF(m_columns->font()).horizontalAdvance(QLatin1Char('0'));
        const int across = perColumn > 0 ? qRound(pixels / perColumn) : 0;
        headings = headings.mid(qMin<qsizetype>(across, headings.size()));
    }
    m_columns->setText(headings);
}

void LogPanel::fillMonths(int currentMonth)
{
    m_currentMonth = currentMonth;
    if (!m_monthSelector)
        return;
    m_monthSelector->clear();
    for (int index = 0; index < 12; ++index)
        m_monthSelector->addItem(m_regional.monthName(index + 1));
    m_monthSelector->setCurrentIndex(currentMonth >= 1 && currentMonth <= 12 ? currentMonth - 1
                                                                             : -1);
}

int LogPanel::selectedMonthIndex() const
{
    if (!m_monthSelector)
        return m_currentMonth >= 1 && m_currentMonth <= 12 ? m_currentMonth - 1 : -1;
    return m_monthSelector->currentIndex();
}

QString LogPanel::titleMonthName() const
{
    const int index = m_listedMonthIndex;
    if (index < 0 || index >= 12)
        return {};
    return m_regional.monthName(index + 1);
}

QStringList LogPanel::lines() const
{
    return m_model->allRows();
}

void LogPanel::keepTypedTextUnselected(const QString& text)
{
    if (m_monthSelector->currentIndex() < 0)
        return;
    QLineEdit* edit = m_monthSelector->lineEdit();
    const int cursor = edit->cursorPosition();
    m_monthSelector->setCurrentIndex(-1); // this empties the edit field
    edit->setText(text);
    edit->setCursorPosition(cursor);
}

void LogPanel::clearList()
{
    m_model->clear();
    QCoreApplication::processEvents();
}

void LogPanel::LoadAccessLog()
{
    const int index = selectedMonthIndex();
    if (index < 0 || m_busy)
        return;
    listMonth(index);
}

bool LogPanel::FileStamp::operator==(const FileStamp& other) const
{
    return exists == other.exists && device == other.device && inode == other.inode &&
           size == other.size && modifiedNs == other.modifiedNs && changedNs == other.changedNs;
}

LogPanel::FileStamp LogPanel::stampOf(const QString& path)
{
    struct stat status = {};
    if (::stat(QFile::encodeName(path).constData(), &status) != 0)
        return {};
    const auto nanoseconds = [](const timespec& time) {
        return static_cast<qint64>(time.tv_sec) * 1000000000 + time.tv_nsec;
    };
    FileStamp stamp;
    stamp.exists = true;
    stamp.device = static_cast<quint64>(status.st_dev);
    stamp.inode = static_cast<quint64>(status.st_ino);
    stamp.size = static_cast<qint64>(status.st_size);
    stamp.modifiedNs = nanoseconds(status.st_mtim);
    stamp.changedNs = nanoseconds(status.st_ctim);
    return stamp;
}

void LogPanel::refresh()
{
    if (m_listedMonthIndex < 0)
        return;
    if (m_busy) {
        m_refreshWhenDone = true;
        return;
    }
    if (stampOf(m_dataDir.filePath(LogFileName(m_listedMonthIndex + 1))) != m_listedFile ||
        stampOf(m_dataDir.filePath(DataTariffFileName)) != m_listedTariffFile ||
        stampOf(m_dataDir.filePath(ByteFileName(m_listedMonthIndex + 1))) != m_listedBytesFile) {
        listMonth(m_listedMonthIndex);
        return;
    }
    if (!m_listedSummed)
        return;
    QStringList summary = summaryOf(m_listedSums);
    if (summary != m_model->summary())
        m_model->setSummary(std::move(summary));
}

void LogPanel::listMonth(int index)
{
    m_busy = true;
    m_listedMonthIndex = index;
    m_listedSums = {};
    m_listedSummed = false;
    m_listedData.reset();
    clearList();
    fitListToRows();
    showColumnHeadings();
    const auto done = [this] {
        m_busy = false;
        if (m_refreshWhenDone) {
            m_refreshWhenDone = false;
            refresh();
        }
    };

    const QString path = m_dataDir.filePath(LogFileName(index + 1));
    // Taken before the file is read: a change made while it is read lists it again.
    m_listedFile = stampOf(path);
    m_listedTariffFile = stampOf(m_dataDir.filePath(DataTariffFileName));
    m_listedBytesFile = stampOf(m_dataDir.filePath(ByteFileName(index + 1)));
    if (!QFile::exists(path)) {
        done();
        return;
    }

    // One pass: the lines are indexed and summed together, every year's calls as listed. A
    // line that cannot be read as a call is shown as it stands and counts for nothing, and so
    // does a last line torn by a crash; lines are summed from the file's bytes exactly as the
    // month figures sum them.
    QElapsedTimer sinceEvents;
    sinceEvents.start();
    LogIndex log;
    LogSums sums;
    const IoResult read = log.build(path, &sums, [&sinceEvents] {
        if (sinceEvents.elapsed() >= MillisecondsBetweenEvents) {
            QCoreApplication::processEvents();
            sinceEvents.restart();
        }
    });
    if (!read.ok()) {
        m_questions.tell(
            QCoreApplication::translate("LogPanel", "Internet access log"),
            QCoreApplication::translate("LogPanel", "The access log %1 cannot be read: %2")
                .arg(path, read.error));
        done();
        return;
    }

    m_listedSums = sums;
    m_listedSummed = true;
    // A damaged tariff file is told of where the figures are made; here it charges nothing.
    const DataTariffLoad dataTariff = loadDataTariff(m_dataDir);
    if (dataTariff.tariff) {
        LogDataUse data;
        // A byte file that cannot be read leaves every call without a figure.
        readLogDataUse(path, &data);
        m_listedData = priceLogData(data, *dataTariff.tariff, [&log](const CallDataUse& call) {
            return ParseLogRecord(log.lineText(call.line));
        });
    }
    // The dates in the locale's long form where it is not the log's own; the file keeps its.
    LogListModel::LineForm form;
    if (!m_regional.showsDatesAsLogged())
        form = [regional = m_regional, month = index + 1](const QString& line) {
            return shownLogLine(line, month, regional);
        };
    LogListModel::LineTail tail;
    if (m_listedData)
        tail = [data = *m_listedData, regional = m_regional](qsizetype row, const QString& line) {
            const LineDataCost* cost = data.forLine(row);
            // Every row as wide as one with figures: the list takes its width from the first.
            if (!cost)
                return padRight(line, LogLineColumns + 2 * (2 + DataColumnWidth));
            return padRight(line, LogLineColumns) +
                   dataColumns(regional.dataSize(cost->bytes),
                               regional.currencyText(static_cast<double>(cost->pence) / 100));
        };
    m_model->setListing(std::move(log), summaryOf(sums), std::move(form), std::move(tail));
    fitListToRows();
    showColumnHeadings();
    QCoreApplication::processEvents();
    done();
}

QStringList LogPanel::summaryOf(const LogSums& sums) const
{
    QStringList summary = LogSummary(sums, m_tariffs.plan(), m_regional);
    if (!m_listedData || summary.isEmpty())
        return summary;
    // The data cost goes into the total, in pence, so that the total is its parts' sum.
    const MonthCharges charges = chargeAmounts(sums, m_tariffs.plan());
    const qint64 totalPence = qRound64(charges.total * 100) + m_listedData->pence;
    summary.insert(summary.size() - 1,
                   //: Under the listed log, in a fixed-pitch font, like "  Tel cost": the
                   //: month's data cost, then in brackets the data it moved.
                   QCoreApplication::translate("LogPanel", " Data cost: %1    (%2)")
                       .arg(m_regional.currencyText(static_cast<double>(m_listedData->pence) / 100),
                            m_regional.dataSize(m_listedData->bytes)));
    summary.last() = QCoreApplication::translate("MonthSummary", "Total cost: %1", "under the log")
                         .arg(m_regional.currencyText(static_cast<double>(totalPence) / 100));
    return summary;
}

namespace {

// The trash goes in the user's data folder. Where that cannot be made, Qt 6.4 moves the file
// into a "files" folder under the current one instead, and says it went to the trash.
bool trashCanBeMade()
{
    const QString dataHome = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    return !dataHome.isEmpty() && QDir().mkpath(dataHome);
}

// The month's byte figures go with its log, where the log went, so that none of them waits
// for a call of a later log. Only an ordinary file of this user's with no other name is
// Dialtaly's own; anything else there is left alone.
void deleteByteFile(const QString& path, bool toTrash)
{
    QFile file;
    bool notOwn = false;
    if (!openOwnForReading(path, file, &notOwn).ok())
        return;
    file.close();
    if (!(toTrash && QFile::moveToTrash(path)))
        removeFile(path);
}

} // namespace

void LogPanel::deleteListedMonth()
{
    const int index = m_listedMonthIndex;
    if (index < 0 || m_busy)
        return;
    const QString month = m_regional.monthName(index + 1);
    // The file may be gone for good (no trash): Enter keeps it.
    if (!m_questions.askYesNo(
            QCoreApplication::translate("LogPanel", "Delete Log"),
            QCoreApplication::translate("LogPanel",
                                        "Are you sure you want to delete \n\r%1's access log?")
                .arg(month),
            QuestionDefault::No))
        return;
    m_busy = true;
    m_listedMonthIndex = index;
    clearList();
    // What is listed now is no file: where the file stays, it is listed again on the next
    // refresh.
    m_listedFile = {};
    m_listedSums = {};
    m_listedSummed = false;
    m_listedData.reset();
    fitListToRows();
    showColumnHeadings();
    const QString path = m_dataDir.filePath(LogFileName(index + 1));
    // A log into the desktop's trash where there is one, so that it can be undone; else for
    // good. Anything but a log file (a link, a folder) is removed, or refused, as before.
    QString inTrash;
    const QFileInfo file(path);
    IoResult removed = IoResult::success();
    if (!(file.isFile() && !file.isSymLink() && trashCanBeMade() &&
          QFile::moveToTrash(path, &inTrash))) {
        inTrash.clear();
        removed = removeFile(path);
    }
    if (removed.ok())
        deleteByteFile(m_dataDir.filePath(ByteFileName(index + 1)), !inTrash.isEmpty());
    QCoreApplication::processEvents();
    m_busy = false;
    if (!removed.ok()) {
        m_questions.tell(
            QCoreApplication::translate("LogPanel", "Delete Log"),
            QCoreApplication::translate("LogPanel", "The access log %1 could not be deleted: %2")
                .arg(path, removed.error));
        return;
    }
    emit logDeleted(index + 1);
    // Done as asked, and undoable: no warning.
    if (!inTrash.isEmpty())
        m_questions.inform(
            QCoreApplication::translate("LogPanel", "Delete Log"),
            QCoreApplication::translate("LogPanel",
                                        "%1's access log has been moved to the trash, as \"%2\". "
                                        "To undo, restore it from the trash.")
                .arg(month, QDir::toNativeSeparators(inTrash)));
}

bool LogPanel::PrintList(QPagedPaintDevice& printer)
{
    QPainter painter;
    if (!painter.begin(&printer))
        return false;
    PrintedLines page(painter, printer);

    QFont title(QStringLiteral("Arial"));
    title.setStyleHint(QFont::SansSerif);
    title.setPointSize(24);
    title.setBold(true);
    title.setUnderline(false);
    page.setFont(title);
    page.print({});
    page.print({});
    const QString month = titleMonthName();
    //: The printed listing's heading; the blanks in front indent it.
    page.print(month.isEmpty()
                   ? QCoreApplication::translate("LogPanel", "      Access log")
                   : QCoreApplication::translate("LogPanel", "      Access log for %1").arg(month));
    page.print({});

    page.setFont(fixedPitchFont(11));
    //: Over the printed log's columns, in a fixed-pitch font: each word starts in the same
    //: column as its English one, so the line is as long as the English.
    const QString headings = QCoreApplication::translate(
        "LogPanel", "     Cost   Time   Date                          Duration");
    if (!m_listedData) {
        page.print(headings);
        page.print(QStringLiteral("   ") + QString(55, QLatin1Char('-')));
    } else {
        page.print(padRight(headings, LogLineColumns + 4) + dataHeadings());
        page.print(QStringLiteral("   ") +
                   QString(55 + static_cast<int>(dataHeadings().size()), QLatin1Char('-')));
    }
    const QString indent = QStringLiteral("    ");
    m_model->forEachShownLine([&](const QString& line) { page.print(indent + line); });
    for (const QString& line : m_model->summary())
        page.print(indent + line);

    return painter.end();
}

} // namespace dialtaly
