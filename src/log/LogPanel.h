// SPDX-License-Identifier: GPL-3.0-or-later
// The log viewer: a panel over the main window that lists any month's access log with a
// summary of time and costs, prints the listing and deletes the month's log file.
#pragma once

#include "LogDataCosts.h"
#include "MonthFigures.h"
#include "common/DataDir.h"
#include "common/Regional.h"

#include <QFrame>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <optional>

class QComboBox;
class QLabel;
class QListView;
class QPagedPaintDevice;

namespace dialtaly {

class LogListModel;
class Questions;
class TariffStore;

class LogPanel : public QFrame {
    Q_OBJECT

public:
    // When its controls are made: at once, or the first time the panel is shown, so that a
    // start that never opens the viewer does not pay for them.
    enum class Controls { Now, WhenShown };

    // The ISP plan is taken from the store each time a summary is made, so a plan edited
    // while the program runs is the one in force.
    LogPanel(const DataDir& dataDir, const Regional& regional, const TariffStore& tariffs,
             Questions& questions, QWidget* parent = nullptr, Controls controls = Controls::Now);

    void setVisible(bool visible) override;

    // Puts the twelve month names into the selector, in the regional language, and selects
    // currentMonth (1..12). The log listed is chosen by the month's number, never its name.
    void fillMonths(int currentMonth);

    // 0..11 for the month chosen in the selector; -1 when none is (the user typed into it).
    int selectedMonthIndex() const;
    // 0..11 for the month whose lines were last listed; -1 before any.
    int listedMonthIndex() const { return m_listedMonthIndex; }
    // The month the printout is titled with: the one whose lines are on show; empty before
    // any is listed.
    QString titleMonthName() const;

    // Lists the selected month's log followed by its summary (LogSummary). The log stays in
    // its file: it is read once, to index its lines and sum them, and each line is read again
    // when it is shown or printed.
    void LoadAccessLog();
    // Keeps the listing the file's and the plan's as they are now: lists the month on show
    // again when its file has changed since it was read, and its summary when the ISP plan
    // has. Nothing when the listing is current or no month was listed.
    void refresh();
    // Asks, then removes the listed month's log file and empties the list; nothing before a
    // month is listed.
    void deleteListedMonth();
    // Draws the listing onto the printer's pages, its log lines read from the file; false when
    // drawing could not be started or ended. The printer's own state is the caller's to ask.
    bool PrintList(QPagedPaintDevice& printer);

    // The lines on show, summary included, every one read now: for tests and short listings.
    QStringList lines() const;

    // The list's rows, for tests and benchmarks.
    const LogListModel& model() const { return *m_model; }

signals:
    // The log of this month (1..12) is gone.
    void logDeleted(int month);

private:
    // What the listed file was when it was read; any change to the file changes one of these.
    struct FileStamp {
        bool exists = false;
        quint64 device = 0;
        quint64 inode = 0;
        qint64 size = 0;
        qint64 modifiedNs = 0;
        qint64 changedNs = 0;

        bool operator==(const FileStamp& other) const;
        bool operator!=(const FileStamp& other) const { return !(*this == other); }
    };
    static FileStamp stampOf(const QString& path);

    void buildControls();
    void listMonth(int index);
    void clearList();
    void keepTypedTextUnselected(const QString& text);
    QStringList summaryOf(const LogSums& sums) const;
    // The column headings, with the data's where they are listed.
    void showColumnHeadings();
    void fitListToRows();
    void followListAcross(int pixels);

    DataDir m_dataDir;
    Regional m_regional;
    const TariffStore& m_tariffs;
    Questions& m_questions;

    QComboBox* m_monthSelector = nullptr;
    QLabel* m_columns = nullptr;
    QListView* m_list = nullptr;
    QSize m_plainGrid; // the list's own, kept while no data is listed
    LogListModel* m_model = nullptr;

    int m_currentMonth = 0;
    int m_listedMonthIndex = -1;
    FileStamp m_listedFile;
    LogSums m_listedSums;
    // The data tariff's file and the month's byte file as they were read: a change to
    // either lists the month again.
    FileStamp m_listedTariffFile;
    FileStamp m_listedBytesFile;
    // Each call's data and its cost, with a data tariff on; nothing otherwise.
    std::optional<LogDataCosts> m_listedData;
    bool m_listedSummed = false; // the file was read, so the listing ends with a summary
    // A change told while a listing was being made: looked at once it is made.
    bool m_refreshWhenDone = false;
    // Loading and deleting let window events run; a second click must not start another.
    bool m_busy = false;
};

} // namespace dialtaly
