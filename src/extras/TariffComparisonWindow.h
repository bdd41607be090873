// SPDX-License-Identifier: GPL-3.0-or-later
// The tariff comparison: what the last twelve months' calls cost under the telephone tariff and
// ISP plan in use, and what they would have cost under another offer read from files in the
// form of "TelCost.txt" and "ISPcost.txt". Until a file is chosen, that side is the one in use.
// A window beside the main one, like the year overview; it reads the logs and never writes
// the user's files.
#pragma once

#include "Extras.h"
#include "common/DataDir.h"
#include "common/Regional.h"
#include "log/TariffComparison.h"
#include "tariff/TariffFormats.h"
#include "ui/SaveFileChooser.h"

#include <QDate>
#include <QFont>
#include <QList>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <atomic>
#include <functional>
#include <memory>
#include <optional>

class QBoxLayout;
class QChart;
class QKeyEvent;
class QLabel;
class QPushButton;
class QTableWidget;
class QThread;

namespace dialtaly {

class FiguresChartView;
class Questions;
class TariffStore;

class TariffComparisonWindow : public QWidget, public TariffComparisonView {
    Q_OBJECT

public:
    TariffComparisonWindow(const DataDir& dir, const TariffStore& current, const Regional& regional,
                           Questions& questions, QWidget* parent = nullptr);
    // Stops the figures being worked out, if they are, and waits for that.
    ~TariffComparisonWindow() override;

    // Where "Telephone tariff..." and "ISP plan..." ask for the file; the open dialog unless a
    // test sets another.
    void setFileChooser(OpenFileChooser choose) { m_choose = std::move(choose); }
    // Where "Save as PNG..." asks for the file; the save dialog unless a test sets another.
    void setSaveFileChooser(SaveFileChooser choose) { m_chooseSave = std::move(choose); }
    // What works the figures out on the worker thread: compareTariffs unless a test sets
    // another.
    using Comparer = std::function<TariffComparison(
        const DataDir& dir, const QDate& today, const TariffStore& current,
        const TariffStore& other, const Regional& regional, const DataOffers& data,
        const std::atomic<bool>* stop)>;
    void setComparer(Comparer compare) { m_compare = std::move(compare); }

    // Works the figures out anew for the twelve months up to today's, with the tariff and plan
    // in use as they are now. The logs are read on a thread of its own, so that the program
    // goes on meantime; the window says it is working until FiguresShown. Asked again while
    // it works, the work in hand is stopped and begun afresh.
    void compare(const QDate& today);
    bool working() const { return m_worker != nullptr; }

    // Asks for a file, then reads it as the alternative; a file that is not one is refused
    // with a message naming it, and the alternative stays as it was. True when one was read.
    bool chooseTelephoneTariff();
    bool chooseIspPlan();
    bool chooseDataTariff();
    bool useTelephoneTariff(const QString& path);
    bool useIspPlan(const QString& path);
    // The alternative's data charges; one switched off charges the alternative no data.
    bool useDataTariff(const QString& path);

    // The table as tab-separated lines, with its heading, for a spreadsheet.
    QString tableText() const;
    void copyTable() const;
    // Asks where, then writes the chart as a PNG picture, and tells the user where it went or
    // why it did not. The path written; empty when nothing was.
    QString saveAsPng();

    // The chart: each shown month's total under both offers, side by side.
    QChart* chart() const;

    // The figures last shown.
    const TariffComparison& figures() const { return m_figures; }

signals:
    // The figures Compare asked for are shown.
    void figuresShown();

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    // What the program reaches through the module's interface.
    void compareTo(const QDate& today) override { compare(today); }
    void setFileChoosers(OpenFileChooser open, SaveFileChooser save) override
    {
        setFileChooser(std::move(open));
        setSaveFileChooser(std::move(save));
    }
    QWidget& widget() override { return *this; }

    struct Work;
    void startWork();
    void workDone();
    // Moves the window back onto its screen where figures that came after it was placed made
    // it larger.
    void keepOnScreen();
    void showFigures();
    void showSources();
    // The table's columns, with the data's where either offer charges data.
    void setColumns(bool data);
    // Sizes the table and chart so that the window fits the screen of the main window.
    void fitScreen();
    // Takes the theme of the palette, then fits the months' names to the room each has.
    void dressChart();
    // Smaller faces for the chart's words where the theme's would leave its bars no room or
    // cut the months' names to "...".
    void fitChartTexts();

    DataDir m_dir;
    const TariffStore& m_current;
    Regional m_regional;
    Questions& m_questions;
    OpenFileChooser m_choose;
    SaveFileChooser m_chooseSave;
    Comparer m_compare;
    QDate m_today;
    std::optional<TelephoneTariffFile> m_otherTariff; // none: the one in use
    std::optional<IspPlanFile> m_otherPlan;
    std::optional<DataTariffFile> m_otherData;
    QString m_otherTariffPath;
    QString m_otherPlanPath;
    QString m_otherDataPath;
    bool m_columnsWithData = false;
    bool m_dataSourceShown = true; // the data's file named on the files' line, room allowing
    TariffComparison m_figures;
    QStringList m_toldProblems; // by the last comparison
    // The work in hand, and whether it is to be begun afresh once it has stopped.
    QThread* m_worker = nullptr;
    std::shared_ptr<Work> m_work;
    bool m_again = false;

    QLabel* m_summary = nullptr;
    QLabel* m_sources = nullptr;
    QLabel* m_notes = nullptr;
    QTableWidget* m_table = nullptr;
    FiguresChartView* m_view = nullptr;
    QPushButton* m_copy = nullptr;
    QPushButton* m_save = nullptr;
    QPushButton* m_dataButton = nullptr;
    QBoxLayout* m_files = nullptr; // the files' buttons
    QBoxLayout* m_buttonRow = nullptr;
    QBoxLayout* m_sourcesRow = nullptr; // the files' names, and the data's button where narrow
    // The theme's faces for the chart's title, legend, months and money, before any fitting.
    QList<QFont> m_chartFonts;
    bool m_fittingLabels = false;
    int m_sourcesWidth = 0; // what the files' names are shortened to fit; 0: not yet known
};

} // namespace dialtaly
