// SPDX-License-Identifier: GPL-3.0-or-later
// What a start never needs: the year overview's and the tariff comparison's charts, and
// printing. They live in a module of their own, loaded the first time one of them is asked
// for, so that the program links neither Qt Charts nor the print support.
#pragma once

#include "ExtrasIid.h"
#include "ui/SaveFileChooser.h"

#include <QPointer>
#include <QWidget>
#include <QtPlugin>

class QDate;

namespace dialtaly {

class DataDir;
class LogPanel;
class Questions;
class Regional;
class TariffStore;
struct YearFigures;

// The windows are their parent's, which deletes them (as does closing one, where the caller
// asks for that): never deleted through these interfaces.
class YearOverviewView {
public:
    // Draws the figures anew, the budget as a line across them.
    virtual void showFigures(const YearFigures& figures, double budget,
                             const Regional& regional) = 0;
    // Where "Save as PNG..." asks for the file.
    virtual void setFileChooser(SaveFileChooser choose) = 0;
    // The window itself, to place and show.
    virtual QWidget& widget() = 0;

protected:
    virtual ~YearOverviewView() = default;
};

class TariffComparisonView {
public:
    // Works the figures out anew for the twelve months up to today's.
    virtual void compareTo(const QDate& today) = 0;
    // Where another offer's files are read from, and where the chart is saved.
    virtual void setFileChoosers(OpenFileChooser open, SaveFileChooser save) = 0;
    virtual QWidget& widget() = 0;

protected:
    virtual ~TariffComparisonView() = default;
};

class LogPrinter {
public:
    // The viewer's listing on the default printer, else as a PDF file in the data folder.
    virtual void print(LogPanel& panel, const DataDir& dir, Questions& questions) = 0;

protected:
    virtual ~LogPrinter() = default;
};

// A window of the module, null once it is deleted: with its parent, or as it is closed where
// it deletes itself then.
template <typename View> class OpenView {
public:
    OpenView() = default;
    explicit OpenView(View* view) : m_widget(&view->widget()), m_view(view) {}
    View* get() const { return m_widget ? m_view : nullptr; }
    View* operator->() const { return get(); }
    explicit operator bool() const { return !m_widget.isNull(); }

private:
    QPointer<QWidget> m_widget;
    View* m_view = nullptr;
};

class Extras {
public:
    virtual ~Extras() = default;

    // A new year overview, a window of its own under parent.
    virtual YearOverviewView* newYearOverview(Questions& questions, QWidget* parent) = 0;
    // A new tariff comparison under parent, comparing the offer in use with itself until
    // another's files are chosen.
    virtual TariffComparisonView* newTariffComparison(const DataDir& dir,
                                                      const TariffStore& current,
                                                      const Regional& regional,
                                                      Questions& questions, QWidget* parent) = 0;
    // The module's one printer, for as long as the module is loaded.
    virtual LogPrinter& logPrinter() = 0;
};

} // namespace dialtaly

// The interface's name carries the build's version (ExtrasIid.h, made by the build).
Q_DECLARE_INTERFACE(dialtaly::Extras, DialtalyExtras_iid)
