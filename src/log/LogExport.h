// SPDX-License-Identifier: GPL-3.0-or-later
// File > Export access log: a month's log written as a CSV file where the user chooses.
#pragma once

#include "ui/SaveFileChooser.h"

#include <QDate>
#include <QString>

class QWidget;

namespace dialtaly {

class DataDir;
class Questions;
class Regional;

// "Dialtaly-2026-12.csv": the log's month (1..12) in the latest year that has had it by today.
QString csvExportFileName(int month, const QDate& today);

// Asks where to save the log of month (1..12), starting in the documents folder, writes it
// there whole and tells the user where it went, with the path to copy, or why it did not.
// The path written; empty when nothing was.
QString exportMonthLog(QWidget* parent, const DataDir& dir, int month, const QDate& today,
                       const Regional& regional, Questions& questions,
                       const SaveFileChooser& choose);

} // namespace dialtaly
