// SPDX-License-Identifier: GPL-3.0-or-later
#include "YearOverviewWindow.h"

#include "FiguresChartView.h"

#include "common/Questions.h"
#include "common/Regional.h"
#include "ui/Look.h"
#include "ui/SavePicture.h"

#include <QBarCategoryAxis>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QCoreApplication>
#include <QDir>
#include <QFontMetricsF>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineSeries>
#include <QPushButton>
#include <QStackedBarSeries>
#include <QVBoxLayout>
#include <QValueAxis>

#include <algorithm>

namespace dialtaly {

QString YearOverviewWindow::telephoneName()
{
    return QCoreApplication::translate("YearOverview", "Telephone");
}

QString YearOverviewWindow::ispName()
{
    return QCoreApplication::translate("YearOverview", "ISP");
}

QString YearOverviewWindow::budgetName()
{
    return QCoreApplication::translate("YearOverview", "Budget");
}

QString YearOverviewWindow::hoursName()
{
    return QCoreApplication::translate("YearOverview", "Hours online");
}

QString YearOverviewWindow::dataName()
{
    return QCoreApplication::translate("YearOverview", "Data");
}

QString YearOverviewWindow::dataUsedName()
{
    return QCoreApplication::translate("YearOverview", "Data used (MB)");
}

QString YearOverviewWindow::monthName()
{
    return QCoreApplication::translate("YearOverview", "Month");
}

QString YearOverviewWindow::totalName()
{
    return QCoreApplication::translate("YearOverview", "Total");
}

namespace {

QString title()
{
    return QCoreApplication::translate("YearOverview", "Year overview");
}

// A label format for the money scale that puts the currency symbol where the user's money
// texts put it; the chart writes the number itself in the user's form.
QString moneyLabelFormat(const Regional& regional)
{
    const QString money = regional.currencyText(0);
    const QString number = regional.locale().toString(0.0, 'f', 2);
    const qsizetype at = money.indexOf(number);
    if (at < 0)
        return QStringLiteral("%.2f");
    QString before = money.left(at);
    QString after = money.mid(at + number.size());
    before.replace(QLatin1Char('%'), QStringLiteral("%%"));
    after.replace(QLatin1Char('%'), QStringLiteral("%%"));
    return before + QStringLiteral("%.2f") + after;
}

// The colours the chart's background runs through.
QList<QColor> backgroundColours(const QChart* chart)
{
    const QBrush brush = chart->backgroundBrush();
    QList<QColor> colours;
    if (const QGradient* gradient = brush.gradient())
        for (const QGradientStop& stop : gradient->stops())
            colours << stop.second;
    else
        colours << brush.color();
    return colours;
}

// The chart in the theme of the palette. A theme gives every series its own colours, so the
// budget and hours lines get theirs back: red and navy on the light theme, and on the dark one
// a light red and a pale blue that stand out on all of its background.
void dressChart(QChart* chart, const QPalette& palette)
{
    const bool dark = isDark(palette);
    chart->setTheme(dark ? QChart::ChartThemeDark : QChart::ChartThemeLight);
    for (QAbstractSeries* series : chart->series()) {
        auto* line = qobject_cast<QLineSeries*>(series);
        if (!line)
            continue;
        const bool budget = line->name().startsWith(YearOverviewWindow::budgetName());
        const bool data = line->name() == YearOverviewWindow::dataUsedName();
        QColor colour = budget ? QColor(Qt::red) : data ? QColor(0, 110, 0) : QColor(0, 0, 128);
        if (dark) {
            colour = budget ? QColor(255, 80, 80)
                     : data ? QColor(120, 230, 120)
                            : QColor(150, 180, 255);
            for (const QColor& behind : backgroundColours(chart))
                colour = readableOn(colour, behind);
        }
        QPen pen(colour);
        pen.setWidth(2);
        if (budget)
            pen.setStyle(Qt::DashLine);
        line->setPen(pen);
    }
}

// What the chart draws, for a reader: each month the program was in use, with its figures.
ChartFigures figuresOf(const YearFigures& year, const Regional& regional)
{
    ChartFigures figures;
    figures.headings = {YearOverviewWindow::monthName(), YearOverviewWindow::telephoneName(),
                        YearOverviewWindow::ispName(), YearOverviewWindow::totalName(),
                        YearOverviewWindow::hoursName()};
    if (year.dataCharged) {
        figures.headings.insert(3, QCoreApplication::translate("YearOverview", "Data used"));
        figures.headings.insert(3, YearOverviewWindow::dataName());
    }
    for (size_t i = 0; i < year.months.size(); ++i) {
        const YearMonth& month = year.months[i];
        if (!month.shown)
            continue;
        QStringList row{regional.locale().toString(month.month, QStringLiteral("MMMM yyyy")),
                        regional.currencyText(month.charges.tel),
                        regional.currencyText(month.charges.isp),
                        regional.currencyText(month.total()),
                        regional.locale().toString(month.hours(), 'f', 1)};
        // A month without a byte figure is blank, not nothing moved.
        if (year.dataCharged) {
            row.insert(3, month.dataBytes ? regional.dataSize(*month.dataBytes) : QString());
            row.insert(3, month.dataPence ? regional.currencyText(month.data()) : QString());
        }
        figures.rows.append(row);
        figures.categories.append(static_cast<int>(i));
    }
    return figures;
}

QValueAxis* scale(qreal highest, const QString& format, const QString& title)
{
    auto* axis = new QValueAxis;
    axis->setRange(0, highest > 0 ? highest * 1.1 : 1);
    axis->applyNiceNumbers();
    axis->setLabelFormat(format);
    axis->setTitleText(title);
    return axis;
}

} // namespace

YearOverviewWindow::YearOverviewWindow(Questions& questions, QWidget* parent)
    : QWidget(parent, Qt::Window), m_questions(questions), m_choose(saveFileDialog())
{
    setObjectName(QStringLiteral("YearOverview"));
    setWindowTitle(title());

    installExtrasAccessibility();
    m_view = new FiguresChartView(this);
    m_view->setObjectName(QStringLiteral("YearChart"));
    m_view->setRenderHint(QPainter::Antialiasing);
    m_view->setMinimumSize(760, 440);
    m_view->setAccessibleName(QCoreApplication::translate(
        "YearOverview", "Costs and time online of the last twelve months"));

    auto* save =
        new QPushButton(QCoreApplication::translate("YearOverview", "&Save as PNG..."), this);
    save->setObjectName(QStringLiteral("SavePng"));
    connect(save, &QPushButton::clicked, this, [this] { saveAsPng(); });
    auto* close = new QPushButton(QCoreApplication::translate("YearOverview", "&Close"), this);
    close->setObjectName(QStringLiteral("CloseYear"));
    connect(close, &QPushButton::clicked, this, &QWidget::close);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(save);
    buttons->addWidget(close);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_view);
    layout->addLayout(buttons);

    followPalette(this, [this] {
        // A theme sets its own size for the months' words: the fitting starts from it.
        dressChart(chart(), paletteFor(this));
        if (const QAbstractAxis* months = chart()->axes(Qt::Horizontal).value(0))
            m_monthsFont = months->labelsFont();
        fitMonthLabels();
    });
}

void YearOverviewWindow::fitMonthLabels()
{
    QChart* shown = chart();
    auto* months = qobject_cast<QBarCategoryAxis*>(shown->axes(Qt::Horizontal).value(0));
    if (m_fitting || !months || months->count() == 0)
        return;
    m_fitting = true;
    // Under a large font the chart would cut each month's year to "20...": the months' words
    // shrink, from the theme's size, until the widest fits its month's width of the plot.
    const qreal across = shown->plotArea().width() / months->count() - 6;
    const auto widest = [months](const QFont& font) {
        return widestMonthLine(months->categories(), font);
    };
    QFont font = m_monthsFont;
    while (font.pointSizeF() > 6 && widest(font) > across)
        font.setPointSizeF(font.pointSizeF() - 0.5);
    if (months->labelsFont() != font)
        months->setLabelsFont(font);
    m_fitting = false;
}

void YearOverviewWindow::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    fitMonthLabels();
}

QChart* YearOverviewWindow::chart() const
{
    return m_view->chart();
}

void YearOverviewWindow::showFigures(const YearFigures& figures, double budget,
                                     const Regional& regional)
{
    auto* chart = new QChart;
    chart->setTitle(QCoreApplication::translate("YearOverview", "The last twelve months"));
    chart->setLocale(regional.locale());
    chart->setLocalizeNumbers(true);
    chart->setAnimationOptions(QChart::NoAnimation);
    chart->legend()->setAlignment(Qt::AlignBottom);

    auto* telephone = new QBarSet(telephoneName());
    auto* isp = new QBarSet(ispName());
    auto* hours = new QLineSeries;
    hours->setName(hoursName());
    hours->setPointsVisible(true);
    auto* data = new QBarSet(dataName());
    auto* dataUsed = new QLineSeries;
    dataUsed->setName(dataUsedName());
    dataUsed->setPointsVisible(true);
    QStringList labels;
    qreal highestTotal = budget;
    qreal highestHours = 0;
    qreal highestData = 0;
    for (size_t i = 0; i < figures.months.size(); ++i) {
        const YearMonth& month = figures.months[i];
        // The month over its year, so that twelve of them fit side by side.
        labels << regional.locale().toString(month.month, QStringLiteral("MMM")) +
                      QStringLiteral("<br>") + QString::number(month.month.year());
        // A month before the program was in use has no bar and no point.
        telephone->append(month.charges.tel);
        isp->append(month.charges.isp);
        data->append(month.data());
        if (month.shown)
            hours->append(static_cast<qreal>(i), month.hours());
        if (month.dataBytes) {
            const qreal megabytes = static_cast<qreal>(*month.dataBytes) / 1e6;
            dataUsed->append(static_cast<qreal>(i), megabytes);
            highestData = std::max(highestData, megabytes);
        }
        highestTotal = std::max(highestTotal, month.total());
        highestHours = std::max(highestHours, month.hours());
    }
    auto* costs = new QStackedBarSeries;
    costs->append(telephone);
    costs->append(isp);
    if (figures.dataCharged)
        costs->append(data);
    else
        delete data;
    chart->addSeries(costs);

    auto* months = new QBarCategoryAxis;
    months->append(labels);
    chart->addAxis(months, Qt::AlignBottom);
    QValueAxis* money = scale(highestTotal, moneyLabelFormat(regional),
                              QCoreApplication::translate("YearOverview", "Cost"));
    chart->addAxis(money, Qt::AlignLeft);
    costs->attachAxis(months);
    costs->attachAxis(money);

    if (budget > 0) {
        // Across the whole width: the categories lie at 0 to 11, each half a step wide.
        auto* line = new QLineSeries;
        line->setName(budgetName() + QStringLiteral(" (") + regional.currencyText(budget) +
                      QLatin1Char(')'));
        line->append(-0.5, budget);
        line->append(static_cast<qreal>(figures.months.size()) - 0.5, budget);
        chart->addSeries(line);
        line->attachAxis(months);
        line->attachAxis(money);
    }

    chart->addSeries(hours);
    QValueAxis* time = scale(highestHours, QStringLiteral("%.1f"), hoursName());
    chart->addAxis(time, Qt::AlignRight);
    hours->attachAxis(months);
    hours->attachAxis(time);
    if (figures.dataCharged) {
        chart->addSeries(dataUsed);
        QValueAxis* volume = scale(highestData, QStringLiteral("%.1f"), dataUsedName());
        chart->addAxis(volume, Qt::AlignRight);
        dataUsed->attachAxis(months);
        dataUsed->attachAxis(volume);
    } else {
        delete dataUsed;
    }
    dressChart(chart, paletteFor(this));

    QChart* old = m_view->chart();
    m_view->setChart(chart);
    delete old;
    // The theme's size for the months' words, before any fitting.
    m_monthsFont = months->labelsFont();
    connect(chart, &QChart::plotAreaChanged, this, [this] { fitMonthLabels(); });
    fitMonthLabels();
    const QString dataWords =
        figures.dataCharged
            ? QCoreApplication::translate("YearOverview",
                                          " The data's cost is stacked on them, and a second "
                                          "line shows the data used.")
            : QString();
    m_view->setFigures(
        figuresOf(figures, regional),
        (budget > 0
             ? QCoreApplication::translate("YearOverview",
                                           "A bar for each month's cost, the telephone's and the "
                                           "ISP's stacked, against a budget of %1 a month, and a "
                                           "line of the hours online.")
                   .arg(regional.currencyText(budget))
             : QCoreApplication::translate("YearOverview",
                                           "A bar for each month's cost, the telephone's and the "
                                           "ISP's stacked, and a line of the hours online.")) +
            dataWords);

    const QDate last = figures.months.back().month;
    m_pictureName = QStringLiteral("Dialtaly-year-%1.png")
                        .arg(last.isValid() ? last.toString(QStringLiteral("yyyy-MM"))
                                            : QStringLiteral("overview"));
    m_ownFolder = figures.folder;
    // Drawn anew after each change the user makes, it tells only of what was not told before.
    for (const QString& problem : figures.problems)
        if (!m_toldProblems.contains(problem))
            m_questions.tell(
                title(), problem + QCoreApplication::translate("YearOverview",
                                                               "\n\nIts month shows no calls."));
    m_toldProblems = figures.problems;
}

void YearOverviewWindow::keyPressEvent(QKeyEvent* event)
{
    // A window of its own, not a dialog, so Esc would otherwise do nothing here.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}

QString YearOverviewWindow::saveAsPng()
{
    return savePictureAsPng(*m_view, m_choose, m_questions, {title(), m_pictureName, m_ownFolder});
}

} // namespace dialtaly
