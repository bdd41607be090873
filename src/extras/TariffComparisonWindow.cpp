// SPDX-License-Identifier: GPL-3.0-or-later
#include "TariffComparisonWindow.h"

#include "FiguresChartView.h"

#include "common/NumberText.h"
#include "common/Questions.h"
#include "tariff/TariffStore.h"
#include "ui/Look.h"
#include "ui/SavePicture.h"

#include <QApplication>
#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QClipboard>
#include <QCoreApplication>
#include <QDir>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QScrollBar>
#include <QStyle>
#include <QTableWidget>
#include <QThread>
#include <QVBoxLayout>
#include <QValueAxis>

#include <algorithm>
#include <atomic>

namespace dialtaly {

namespace {

QString title()
{
    return QCoreApplication::translate("CompareTariffs", "Compare tariffs");
}

// Translated where the table is made, once the language is chosen.
const char* const HeadingTexts[] = {
    QT_TRANSLATE_NOOP("CompareTariffs", "Month"),
    QT_TRANSLATE_NOOP("CompareTariffs", "Calls"),
    QT_TRANSLATE_NOOP("CompareTariffs", "Time online"),
    QT_TRANSLATE_NOOP("CompareTariffs", "Telephone as recorded"),
    QT_TRANSLATE_NOOP("CompareTariffs", "Telephone now"),
    QT_TRANSLATE_NOOP("CompareTariffs", "ISP now"),
    QT_TRANSLATE_NOOP("CompareTariffs", "Total now"),
    QT_TRANSLATE_NOOP("CompareTariffs", "Telephone alternative"),
    QT_TRANSLATE_NOOP("CompareTariffs", "ISP alternative"),
    QT_TRANSLATE_NOOP("CompareTariffs", "Total alternative"),
    QT_TRANSLATE_NOOP("CompareTariffs", "Difference"),
};

// Where either offer charges data: after the time, and after each offer's ISP.
const char* const DataUsedHeading = QT_TRANSLATE_NOOP("CompareTariffs", "Data used");
const char* const DataNowHeading = QT_TRANSLATE_NOOP("CompareTariffs", "Data now");
const char* const DataAlternativeHeading = QT_TRANSLATE_NOOP("CompareTariffs", "Data alternative");
constexpr int DataUsedColumn = 3;
constexpr int DataNowColumn = 7;
constexpr int DataAlternativeColumn = 11;

constexpr int ChartMinimumHeight = 220;
constexpr int ChartMinimumWidth = 600;
// The least the chart is given on a short screen, with its months and bars still readable.
constexpr int ChartLeastHeight = 120;
// As tall as the chart is made where the screen has room.
constexpr int ChartHeight = 380;
// The fewest rows the table shows where a screen has no room for the whole year.
constexpr int FewestRows = 4;
// Room kept for a title bar and borders where the main window's frame does not tell them.
const QMargins LeastDecoration(4, 32, 4, 4);

QStringList headings(bool data = false)
{
    QStringList headings;
    for (const char* text : HeadingTexts)
        headings << QCoreApplication::translate("CompareTariffs", text);
    if (data) {
        headings.insert(DataUsedColumn,
                        QCoreApplication::translate("CompareTariffs", DataUsedHeading));
        headings.insert(DataNowColumn,
                        QCoreApplication::translate("CompareTariffs", DataNowHeading));
        headings.insert(DataAlternativeColumn,
                        QCoreApplication::translate("CompareTariffs", DataAlternativeHeading));
    }
    return headings;
}

QString timeText(qint64 minutes)
{
    return twoDigit(minutes / 60) + QLatin1Char(':') + twoDigit(minutes % 60);
}

QStringList rowTexts(const QString& label, const ComparedMonth& month, const Regional& regional,
                     bool data)
{
    const double difference = month.difference();
    // A difference is written with its sign, so that a saving stands out from a loss.
    const QString differenceText =
        std::llround(difference * 100) == 0
            ? regional.currencyText(0)
            : (difference < 0 ? QStringLiteral("-") : QStringLiteral("+")) +
                  regional.currencyText(std::abs(difference));
    QStringList texts{label,
                      regional.locale().toString(month.calls),
                      timeText(month.minutes),
                      regional.currencyText(month.recordedTel),
                      regional.currencyText(month.current.tel()),
                      regional.currencyText(month.current.isp),
                      regional.currencyText(month.current.total()),
                      regional.currencyText(month.other.tel()),
                      regional.currencyText(month.other.isp),
                      regional.currencyText(month.other.total()),
                      differenceText};
    if (data) {
        // A month whose calls have no byte figure is blank, not nothing moved.
        const bool figured = month.dataBytes.has_value();
        texts.insert(DataUsedColumn, figured ? regional.dataSize(*month.dataBytes) : QString());
        texts.insert(DataNowColumn,
                     figured ? regional.currencyText(month.current.data()) : QString());
        texts.insert(DataAlternativeColumn,
                     figured ? regional.currencyText(month.other.data()) : QString());
    }
    return texts;
}

} // namespace

// What the worker reads and writes: copies of its own, so that the window may change its offer
// or close meanwhile.
struct TariffComparisonWindow::Work {
    Comparer compare;
    DataDir dir;
    QDate today;
    TariffStore current;
    TariffStore other;
    Regional regional;
    DataOffers data;
    std::atomic<bool> stop{false};
    TariffComparison figures;
};

TariffComparisonWindow::TariffComparisonWindow(const DataDir& dir, const TariffStore& current,
                                               const Regional& regional, Questions& questions,
                                               QWidget* parent)
    : QWidget(parent, Qt::Window), m_dir(dir), m_current(current), m_regional(regional),
      m_questions(questions), m_choose(openFileDialog()), m_chooseSave(saveFileDialog()),
      m_compare(compareOffers)
{
    setObjectName(QStringLiteral("CompareTariffs"));
    setWindowTitle(title());

    m_summary = new QLabel(this);
    m_summary->setObjectName(QStringLiteral("CompareSummary"));
    QFont bold = m_summary->font();
    bold.setBold(true);
    m_summary->setFont(bold);
    m_summary->setWordWrap(true);
    m_sources = new QLabel(this);
    m_sources->setObjectName(QStringLiteral("CompareSources"));
    m_sources->setWordWrap(true);
    m_sources->setTextFormat(Qt::PlainText);

    m_table = new QTableWidget(0, static_cast<int>(headings().size()), this);
    m_table->setObjectName(QStringLiteral("CompareTable"));
    setColumns(false);
    // Tab goes on to the chart and the buttons; the arrows go from cell to cell.
    m_table->setTabKeyNavigation(false);
    m_table->verticalHeader()->hide();
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Rows no taller than their text needs, so that the year and its chart fit a small screen.
    m_table->verticalHeader()->setMinimumSectionSize(1);
    m_table->verticalHeader()->setDefaultSectionSize(m_table->fontMetrics().height() + 8);
    m_table->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    m_table->setAccessibleName(QCoreApplication::translate(
        "CompareTariffs", "Costs of the last twelve months on both offers"));

    installExtrasAccessibility();
    m_view = new FiguresChartView(this);
    m_view->setObjectName(QStringLiteral("CompareChart"));
    m_view->setRenderHint(QPainter::Antialiasing);
    m_view->setMinimumSize(ChartMinimumWidth, ChartMinimumHeight);
    m_view->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    m_view->setAccessibleName(
        QCoreApplication::translate("CompareTariffs", "Monthly totals on both offers"));

    m_notes = new QLabel(this);
    m_notes->setObjectName(QStringLiteral("CompareNotes"));
    m_notes->setWordWrap(true);

    const auto button = [this](const QString& name, const QString& text) {
        auto* made = new QPushButton(text, this);
        made->setObjectName(name);
        return made;
    };
    QPushButton* tariff =
        button(QStringLiteral("CompareTelephone"),
               QCoreApplication::translate("CompareTariffs", "&Telephone tariff..."));
    connect(tariff, &QPushButton::clicked, this, [this] { chooseTelephoneTariff(); });
    QPushButton* plan = button(QStringLiteral("CompareIsp"),
                               QCoreApplication::translate("CompareTariffs", "&ISP plan..."));
    connect(plan, &QPushButton::clicked, this, [this] { chooseIspPlan(); });
    QPushButton* dataCharges =
        button(QStringLiteral("CompareData"),
               QCoreApplication::translate("CompareTariffs", "&Data charges..."));
    dataCharges->setAccessibleName(
        QCoreApplication::translate("CompareTariffs", "Alternative data charges"));
    connect(dataCharges, &QPushButton::clicked, this, [this] { chooseDataTariff(); });
    m_copy = button(QStringLiteral("CompareCopy"),
                    QCoreApplication::translate("CompareTariffs", "C&opy"));
    connect(m_copy, &QPushButton::clicked, this, [this] { copyTable(); });
    m_save = button(QStringLiteral("CompareSavePng"),
                    QCoreApplication::translate("CompareTariffs", "&Save as PNG..."));
    connect(m_save, &QPushButton::clicked, this, [this] { saveAsPng(); });
    QPushButton* close = button(QStringLiteral("CompareClose"),
                                QCoreApplication::translate("CompareTariffs", "&Close"));
    connect(close, &QPushButton::clicked, this, &QWidget::close);

    m_dataButton = dataCharges;
    m_files = new QHBoxLayout;
    m_files->addWidget(tariff);
    m_files->addWidget(plan);
    m_files->addWidget(dataCharges);
    auto* buttons = new QHBoxLayout;
    buttons->addLayout(m_files);
    buttons->addStretch();
    buttons->addWidget(m_copy);
    buttons->addWidget(m_save);
    buttons->addWidget(close);
    m_buttonRow = buttons;
    m_sourcesRow = new QHBoxLayout;
    m_sourcesRow->addWidget(m_sources, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_summary);
    layout->addLayout(m_sourcesRow);
    layout->addWidget(m_table);
    layout->addWidget(m_view);
    layout->addWidget(m_notes);
    layout->addLayout(buttons);
    showSources();
    followPalette(this, [this] { dressChart(); });
}

TariffComparisonWindow::~TariffComparisonWindow()
{
    if (m_worker) {
        m_work->stop = true;
        m_worker->wait();
        delete m_worker;
    }
}

void TariffComparisonWindow::setColumns(bool data)
{
    m_columnsWithData = data;
    const QStringList read = headings(data);
    m_table->setColumnCount(static_cast<int>(read.size()));
    // Each heading over two lines, so that the table fits the width of a small screen.
    QStringList shown = read;
    for (QString& heading : shown)
        if (const qsizetype blank = heading.indexOf(QLatin1Char(' ')); blank > 0)
            heading[blank] = QLatin1Char('\n');
    m_table->setHorizontalHeaderLabels(shown);
    // A reader says each heading on one line.
    for (int column = 0; column < m_table->columnCount(); ++column)
        m_table->horizontalHeaderItem(column)->setData(Qt::AccessibleTextRole, read.at(column));
}

void TariffComparisonWindow::compare(const QDate& today)
{
    m_today = today;
    if (m_worker) {
        m_work->stop = true;
        m_again = true;
        return;
    }
    startWork();
}

void TariffComparisonWindow::startWork()
{
    m_again = false;
    // The side without a file of its own follows the one in use, as it is now.
    TariffStore other = m_current;
    if (m_otherTariff)
        other.setTelephoneTariff(*m_otherTariff);
    if (m_otherPlan)
        other.setIspPlan(*m_otherPlan);
    DataOffers data;
    data.current = loadDataTariff(m_dir).tariff;
    data.other = data.current;
    if (!m_otherDataPath.isEmpty())
        data.other = m_otherData && m_otherData->on
                         ? std::optional<DataTariff>(DataTariff::fromFile(*m_otherData))
                         : std::nullopt;
    m_work.reset(
        new Work{m_compare, m_dir, m_today, m_current, other, m_regional, data, {false}, {}});
    m_worker = QThread::create([work = m_work] {
        work->figures = work->compare(work->dir, work->today, work->current, work->other,
                                      work->regional, work->data, &work->stop);
    });
    connect(m_worker, &QThread::finished, this, &TariffComparisonWindow::workDone);
    m_summary->setText(QCoreApplication::translate("CompareTariffs", "Working out the figures..."));
    m_copy->setEnabled(false);
    m_save->setEnabled(false);
    setCursor(Qt::BusyCursor);
    m_worker->start();
}

void TariffComparisonWindow::workDone()
{
    m_worker->wait();
    delete m_worker;
    m_worker = nullptr;
    const std::shared_ptr<Work> work = std::move(m_work);
    if (m_again) {
        startWork();
        return;
    }
    m_figures = std::move(work->figures);
    unsetCursor();
    m_copy->setEnabled(true);
    m_save->setEnabled(true);
    showFigures();
    fitScreen();
    keepOnScreen();
    // Compared anew after each change the user makes, it tells only of what was not told before.
    for (const QString& problem : m_figures.problems)
        if (!m_toldProblems.contains(problem))
            m_questions.tell(
                title(), problem + QCoreApplication::translate("CompareTariffs",
                                                               "\n\nIts month shows no calls."));
    m_toldProblems = m_figures.problems;
    emit figuresShown();
}

void TariffComparisonWindow::keepOnScreen()
{
    if (!isVisible())
        return;
    const QScreen* screen = this->screen() ? this->screen() : QGuiApplication::primaryScreen();
    const QRect room = screen->availableGeometry();
    const QRect frame = frameGeometry();
    const QPoint to(
        std::max(room.left(), std::min(frame.left(), room.right() + 1 - frame.width())),
        std::max(room.top(), std::min(frame.top(), room.bottom() + 1 - frame.height())));
    if (to != frame.topLeft())
        move(to);
}

void TariffComparisonWindow::showFigures()
{
    m_summary->setText(comparisonSummary(m_figures, m_regional));
    m_table->setRowCount(0);
    if (m_figures.dataCharged != m_columnsWithData)
        setColumns(m_figures.dataCharged);
    showSources();
    const auto addRow = [this](const QStringList& texts) {
        const int row = m_table->rowCount();
        m_table->insertRow(row);
        for (int column = 0; column < texts.size(); ++column) {
            auto* item = new QTableWidgetItem(texts[column]);
            if (column > 0)
                item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            m_table->setItem(row, column, item);
        }
    };
    for (const ComparedMonth& month : m_figures.months)
        if (month.shown)
            addRow(rowTexts(month.label, month, m_regional, m_columnsWithData));
    addRow(rowTexts(QCoreApplication::translate("CompareTariffs", "Year"), m_figures.year,
                    m_regional, m_columnsWithData));
    QFont bold = m_table->font();
    bold.setBold(true);
    for (int column = 0; column < m_table->columnCount(); ++column)
        m_table->item(m_table->rowCount() - 1, column)->setFont(bold);
    m_table->resizeColumnsToContents();
    // The hidden row headings are what a reader names a figure's row by.
    QStringList rowNames;
    for (int row = 0; row < m_table->rowCount(); ++row)
        rowNames << m_table->item(row, 0)->text();
    m_table->setVerticalHeaderLabels(rowNames);

    auto* chart = new QChart;
    chart->setTitle(QCoreApplication::translate("CompareTariffs", "Total a month"));
    chart->setLocale(m_regional.locale());
    chart->setLocalizeNumbers(true);
    chart->setAnimationOptions(QChart::NoAnimation);
    chart->legend()->setAlignment(Qt::AlignBottom);
    const QString nowName = QCoreApplication::translate("CompareTariffs", "Now");
    const QString alternativeName = QCoreApplication::translate("CompareTariffs", "Alternative");
    auto* now = new QBarSet(nowName);
    auto* alternative = new QBarSet(alternativeName);
    ChartFigures figures;
    figures.headings = {headings().constFirst(), nowName, alternativeName};
    QStringList labels;
    double highest = 0;
    for (const ComparedMonth& month : m_figures.months) {
        if (!month.shown)
            continue;
        figures.categories.append(static_cast<int>(labels.size()));
        figures.rows.append({m_regional.locale().toString(month.month, QStringLiteral("MMMM yyyy")),
                             m_regional.currencyText(month.current.total()),
                             m_regional.currencyText(month.other.total())});
        labels << m_regional.locale().toString(month.month, QStringLiteral("MMM")) +
                      QStringLiteral("<br>") + QString::number(month.month.year());
        now->append(month.current.total());
        alternative->append(month.other.total());
        highest = std::max({highest, month.current.total(), month.other.total()});
    }
    auto* bars = new QBarSeries;
    bars->append(now);
    bars->append(alternative);
    chart->addSeries(bars);
    auto* months = new QBarCategoryAxis;
    months->append(labels);
    chart->addAxis(months, Qt::AlignBottom);
    auto* money = new QValueAxis;
    money->setRange(0, highest > 0 ? highest * 1.1 : 1);
    money->applyNiceNumbers();
    money->setLabelFormat(QStringLiteral("%.2f"));
    money->setTitleText(m_regional.currencySymbol());
    chart->addAxis(money, Qt::AlignLeft);
    bars->attachAxis(months);
    bars->attachAxis(money);
    QChart* old = m_view->chart();
    m_view->setChart(chart);
    delete old;
    connect(chart, &QChart::plotAreaChanged, this, [this] { fitChartTexts(); });
    dressChart();
    m_view->setFigures(std::move(figures),
                       QCoreApplication::translate("CompareTariffs",
                                                   "A pair of bars for each month: its total on "
                                                   "the offer in use and on the alternative."));

    QString notes = QCoreApplication::translate(
        "CompareTariffs",
        "Both compared telephone columns are priced afresh from each call's start and length, "
        "each second at the rate in force then; \"as recorded\" is what the meter recorded, which "
        "can differ by a few pence around a change of rate.");
    if (m_figures.leftOut > 0)
        notes += (m_figures.leftOut == 1
                      ? QCoreApplication::translate(
                            "CompareTariffs",
                            " %1 log line could not be read as a call and is left out.")
                      : QCoreApplication::translate(
                            "CompareTariffs",
                            " %1 log lines could not be read as a call and are left out."))
                     .arg(m_regional.locale().toString(m_figures.leftOut));
    m_notes->setText(notes);
}

void TariffComparisonWindow::fitScreen()
{
    // The whole table, and no taller: more room goes to the chart.
    const int frame = 2 * m_table->frameWidth();
    int width = frame;
    for (int column = 0; column < m_table->columnCount(); ++column)
        width += m_table->columnWidth(column);
    const int rowHeight = m_table->verticalHeader()->defaultSectionSize();
    const int header = m_table->horizontalHeader()->sizeHint().height() + frame;
    const int whole = header + m_table->rowCount() * rowHeight;
    m_table->setMaximumHeight(whole);

    // On the screen the main window is on, with room for the title bar and borders.
    const QWidget* main = parentWidget() ? parentWidget()->window() : this;
    const QScreen* screen = main->screen() ? main->screen() : QGuiApplication::primaryScreen();
    const QRect outer = main->frameGeometry();
    const QRect inner = main->geometry();
    const QMargins decoration(std::max(LeastDecoration.left(), inner.left() - outer.left()),
                              std::max(LeastDecoration.top(), inner.top() - outer.top()),
                              std::max(LeastDecoration.right(), outer.right() - inner.right()),
                              std::max(LeastDecoration.bottom(), outer.bottom() - inner.bottom()));
    // And any frame of its own that the platform draws inside that room.
    const QRect ownOuter = frameGeometry();
    const QRect ownInner = geometry();
    const QMargins own(ownInner.left() - ownOuter.left(), ownInner.top() - ownOuter.top(),
                       ownOuter.right() - ownInner.right(), ownOuter.bottom() - ownInner.bottom());
    const QRect room = screen->availableGeometry() - decoration - own;
    const QMargins margins = layout()->contentsMargins();
    const int widest = room.width() - margins.left() - margins.right();
    // Where the buttons do not fit in one row, the data's button goes beside the files' names,
    // which takes no room from the chart.
    if (m_sourcesRow->indexOf(m_dataButton) >= 0) {
        m_sourcesRow->removeWidget(m_dataButton);
        m_files->insertWidget(2, m_dataButton);
    }
    // A row keeps the sizes of its rows within until told.
    m_files->invalidate();
    m_buttonRow->invalidate();
    int besideWidth = 0;
    if (m_buttonRow->minimumSize().width() > widest) {
        m_files->removeWidget(m_dataButton);
        m_sourcesRow->addWidget(m_dataButton, 0, Qt::AlignTop);
        m_files->invalidate();
        m_buttonRow->invalidate();
        m_sourcesRow->invalidate();
        const int spacing = m_sourcesRow->spacing() >= 0
                                ? m_sourcesRow->spacing()
                                : style()->pixelMetric(QStyle::PM_LayoutHorizontalSpacing);
        besideWidth = m_dataButton->sizeHint().width() + std::max(spacing, 0);
    }

    // The chart as tall as there is room for; where the whole year does not fit beside its
    // smallest chart, the table scrolls.
    m_table->setMinimumSize(std::min(width, widest), whole);
    m_sourcesWidth = std::min(width, widest) - besideWidth;
    m_dataSourceShown = true;
    showSources();
    m_view->setMinimumHeight(ChartMinimumHeight);
    layout()->activate();
    // The wrapped texts' lines at the narrowest the window can be.
    const auto spareHeight = [this, &room] {
        const QSize least = minimumSizeHint();
        return room.height() -
               std::max(least.height(), layout()->totalMinimumHeightForWidth(least.width()));
    };
    int spare = spareHeight();
    // On a screen too short for it the data's file is named in the tooltip alone.
    if (spare < 0 && !m_otherDataPath.isEmpty()) {
        m_dataSourceShown = false;
        showSources();
        layout()->activate();
        spare = spareHeight();
    }
    if (spare < 0) {
        m_table->setMinimumSize(
            std::min(width + m_table->verticalScrollBar()->sizeHint().width(), widest),
            std::max(header + FewestRows * rowHeight, whole + spare));
    } else {
        m_view->setMinimumHeight(std::min(ChartHeight, ChartMinimumHeight + spare));
    }
    layout()->activate();
    // As wide as the widest of its parts, and as tall as its wrapped texts need at that width:
    // a long file name wraps its line, and the notes below the chart must not be drawn over it.
    // On a short screen under a large font that is too tall: the table gives up room, down to
    // two rows it scrolls through, and then the chart.
    // A table wider than the window scrolls across too, under its rows.
    const int scrollAcross =
        width > widest ? m_table->horizontalScrollBar()->sizeHint().height() : 0;
    for (int tries = 0; tries < 4; ++tries) {
        const QSize fitted = minimumSizeHint();
        const int across = std::min(std::max(this->width(), fitted.width()), room.width());
        const int needed = std::max(fitted.height(), layout()->totalMinimumHeightForWidth(across));
        const int down = std::min(needed, room.height());
        setMinimumHeight(down);
        resize(across, down);
        const int short_ = needed - room.height();
        if (short_ <= 0)
            break;
        const int table = m_table->minimumHeight();
        m_table->setMinimumHeight(std::max(header + 2 * rowHeight + scrollAcross, table - short_));
        const int left = short_ - (table - m_table->minimumHeight());
        if (left > 0)
            m_view->setMinimumHeight(std::max(ChartLeastHeight, m_view->minimumHeight() - left));
        layout()->activate();
    }
}

void TariffComparisonWindow::dressChart()
{
    // In the theme of the palette, as the year overview's chart is.
    QChart* shown = chart();
    shown->setTheme(isDark(paletteFor(this)) ? QChart::ChartThemeDark : QChart::ChartThemeLight);
    m_chartFonts = {shown->titleFont(), shown->legend()->font()};
    for (const QAbstractAxis* axis : shown->axes())
        m_chartFonts << axis->labelsFont() << axis->titleFont();
    fitChartTexts();
}

void TariffComparisonWindow::fitChartTexts()
{
    QChart* shown = chart();
    const QList<QAbstractAxis*> axes = shown->axes();
    if (m_fittingLabels || axes.size() != 2 || m_chartFonts.size() != 6)
        return;
    auto* months = qobject_cast<QBarCategoryAxis*>(shown->axes(Qt::Horizontal).value(0));
    if (!months || months->count() == 0)
        return;
    m_fittingLabels = true;
    // The title, the legend, the months' two lines and the money's scale take about eight lines
    // of the chart's height; under a large font on a small screen they would leave the bars a
    // strip, so the words shrink until the bars keep nearly half of it.
    const qreal lines = 8 * QFontMetricsF(m_chartFonts.at(0)).height();
    qreal scale = std::min(1.0, 0.55 * m_view->height() / lines);
    // And each month's name and year fit its width of the plot, less a little either side.
    const qreal across = shown->plotArea().width() / months->count() - 6;
    const auto widest = [months](const QFont& font) {
        return widestMonthLine(months->categories(), font);
    };
    const auto scaled = [](QFont font, qreal by) {
        if (by < 1)
            font.setPointSizeF(std::max(6.0, font.pointSizeF() * by));
        return font;
    };
    QFont monthsFont = scaled(m_chartFonts.at(2), scale);
    while (monthsFont.pointSizeF() > 6 && widest(monthsFont) > across)
        monthsFont.setPointSizeF(monthsFont.pointSizeF() - 0.5);
    const auto use = [](QFont now, const QFont& wanted, const auto& set) {
        if (now != wanted)
            set(wanted);
    };
    use(shown->titleFont(), scaled(m_chartFonts.at(0), scale),
        [shown](const QFont& f) { shown->setTitleFont(f); });
    use(shown->legend()->font(), scaled(m_chartFonts.at(1), scale),
        [shown](const QFont& f) { shown->legend()->setFont(f); });
    use(months->labelsFont(), monthsFont, [months](const QFont& f) { months->setLabelsFont(f); });
    QAbstractAxis* money = shown->axes(Qt::Vertical).value(0);
    if (money) {
        const int at = axes.indexOf(money);
        use(money->labelsFont(), scaled(m_chartFonts.at(2 + 2 * at), scale),
            [money](const QFont& f) { money->setLabelsFont(f); });
        use(money->titleFont(), scaled(m_chartFonts.at(3 + 2 * at), scale),
            [money](const QFont& f) { money->setTitleFont(f); });
    }
    m_fittingLabels = false;
}

void TariffComparisonWindow::showSources()
{
    const QString text = QCoreApplication::translate(
        "CompareTariffs", "Alternative telephone tariff: %1\nAlternative ISP plan: %2");
    // A long file name is shortened in its middle, so that choosing a file deep in the user's
    // folders does not make the window taller than a small screen; the whole names are in the
    // tooltip.
    // Only once another offer's data charges are read: a line more would take the chart's room
    // on a small screen.
    const bool withData = !m_otherDataPath.isEmpty() && m_dataSourceShown;
    const QString data =
        QCoreApplication::translate("CompareTariffs", "Alternative data charges: %1");
    int room = 0;
    if (m_sourcesWidth > 0) {
        const QFontMetrics metrics = m_sources->fontMetrics();
        int words = 0;
        for (const QString& line :
             (withData ? text + QLatin1Char('\n') + data : text).split(QLatin1Char('\n')))
            words = std::max(words, metrics.horizontalAdvance(QString(line).remove(
                                        QRegularExpression(QStringLiteral("%[12]")))));
        room = std::max(metrics.averageCharWidth() * 12, m_sourcesWidth - words - 4);
    }
    const auto source = [this, room](const QString& path, bool shortened) {
        if (path.isEmpty())
            return QCoreApplication::translate("CompareTariffs", "the one in use");
        const QString native = QDir::toNativeSeparators(path);
        return shortened && room > 0
                   ? m_sources->fontMetrics().elidedText(native, Qt::ElideMiddle, room)
                   : native;
    };
    QString shortened = text.arg(source(m_otherTariffPath, true), source(m_otherPlanPath, true));
    QString whole = text.arg(source(m_otherTariffPath, false), source(m_otherPlanPath, false));
    if (withData)
        shortened += QLatin1Char('\n') + data.arg(source(m_otherDataPath, true));
    if (!m_otherDataPath.isEmpty())
        whole += QLatin1Char('\n') + data.arg(source(m_otherDataPath, false));
    m_sources->setText(shortened);
    m_sources->setToolTip(whole);
}

bool TariffComparisonWindow::chooseTelephoneTariff()
{
    const QString path = m_choose(
        this, QCoreApplication::translate("CompareTariffs", "Choose a telephone tariff"),
        m_otherTariffPath.isEmpty() ? documentsFolder() : m_otherTariffPath,
        QCoreApplication::translate("CompareTariffs", "Telephone tariffs (*.txt);;All files (*)"));
    return !path.isEmpty() && useTelephoneTariff(path);
}

bool TariffComparisonWindow::chooseIspPlan()
{
    const QString path =
        m_choose(this, QCoreApplication::translate("CompareTariffs", "Choose an ISP plan"),
                 m_otherPlanPath.isEmpty() ? documentsFolder() : m_otherPlanPath,
                 QCoreApplication::translate("CompareTariffs", "ISP plans (*.txt);;All files (*)"));
    return !path.isEmpty() && useIspPlan(path);
}

bool TariffComparisonWindow::chooseDataTariff()
{
    const QString path = m_choose(
        this, QCoreApplication::translate("CompareTariffs", "Choose data charges"),
        m_otherDataPath.isEmpty() ? documentsFolder() : m_otherDataPath,
        QCoreApplication::translate("CompareTariffs", "Data charges (*.txt);;All files (*)"));
    return !path.isEmpty() && useDataTariff(path);
}

bool TariffComparisonWindow::useDataTariff(const QString& path)
{
    QString problem;
    std::optional<DataTariffFile> tariff = readOtherDataTariff(path, &problem);
    if (!tariff) {
        m_questions.tell(title(), problem);
        return false;
    }
    m_otherData = std::move(tariff);
    m_otherDataPath = path;
    showSources();
    if (m_today.isValid())
        compare(m_today);
    return true;
}

bool TariffComparisonWindow::useTelephoneTariff(const QString& path)
{
    QString problem;
    std::optional<TelephoneTariffFile> tariff = readOtherTelephoneTariff(path, &problem);
    if (!tariff) {
        m_questions.tell(title(), problem);
        return false;
    }
    m_otherTariff = std::move(tariff);
    m_otherTariffPath = path;
    showSources();
    if (m_today.isValid())
        compare(m_today);
    return true;
}

bool TariffComparisonWindow::useIspPlan(const QString& path)
{
    QString problem;
    std::optional<IspPlanFile> plan = readOtherIspPlan(path, &problem);
    if (!plan) {
        m_questions.tell(title(), problem);
        return false;
    }
    m_otherPlan = std::move(plan);
    m_otherPlanPath = path;
    showSources();
    if (m_today.isValid())
        compare(m_today);
    return true;
}

QString TariffComparisonWindow::tableText() const
{
    QStringList lines{headings(m_columnsWithData).join(QLatin1Char('\t'))};
    for (int row = 0; row < m_table->rowCount(); ++row) {
        QStringList cells;
        for (int column = 0; column < m_table->columnCount(); ++column)
            cells << m_table->item(row, column)->text();
        lines << cells.join(QLatin1Char('\t'));
    }
    return lines.join(QLatin1Char('\n')) + QLatin1Char('\n');
}

void TariffComparisonWindow::copyTable() const
{
    QApplication::clipboard()->setText(tableText());
}

QChart* TariffComparisonWindow::chart() const
{
    return m_view->chart();
}

QString TariffComparisonWindow::saveAsPng()
{
    const QString name = QStringLiteral("Dialtaly-compare-%1.png")
                             .arg(m_today.isValid() ? m_today.toString(QStringLiteral("yyyy-MM"))
                                                    : QStringLiteral("tariffs"));
    return savePictureAsPng(*m_view, m_chooseSave, m_questions, {title(), name, m_dir.path()});
}

void TariffComparisonWindow::keyPressEvent(QKeyEvent* event)
{
    // A window of its own, not a dialog, so Esc would otherwise do nothing here.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}

} // namespace dialtaly
