// What a start never needs: the year overview's and the tariff comparison's charts, and
// printing. They live in a module of their own, loaded the first time one of them is asked
// for, so that the program links neither Qt Charts nor the print support.
#pragma once

#include "ExtrasIid.h"
#include "ui/SaveFileChooser.h"

#include <QtPlugin>

class QDate;
class QWidget;

namespace dialtaly {

class DataDir;
class LogPanel;
class Questions;
class Regional;
class TariffStore;
struct YearFigures;

class Extras {
public:
    virtual ~Extras() = default;

    // The year overview, a window of its own under parent; ShowYearFigures draws into it.
    virtual QWidget* NewYearOverview(Questions& questions, QWidget* parent) = 0;
    virtual void ShowYearFigures(QWidget& overview, const YearFigures& figures, double budget,
                                 const Regional& regional) = 0;
    virtual void SetYearFileChooser(QWidget& overview, SaveFileChooser choose) = 0;

    // The tariff comparison; ShowComparison works its figures out anew to today.
    virtual QWidget* NewTariffComparison(const DataDir& dir, const TariffStore& current,
                                         const Regional& regional, Questions& questions,
                                         QWidget* parent) = 0;
    virtual void SetComparisonFileChoosers(QWidget& comparison, OpenFileChooser open,
                                           SaveFileChooser save) = 0;
    virtual void ShowComparison(QWidget& comparison, const QDate& today) = 0;

    // The viewer's listing on the default printer, else as a PDF file in the data folder.
    virtual void PrintLog(LogPanel& panel, const DataDir& dir, Questions& questions) = 0;
};

} // namespace dialtaly

// The interface's name carries the build's version (ExtrasIid.h, made by the build).
Q_DECLARE_INTERFACE(dialtaly::Extras, DialtalyExtras_iid)
