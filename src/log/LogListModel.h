// SPDX-License-Identifier: GPL-3.0-or-later
// The rows of the log viewer: a month's log lines, read from the file through its index only
// when a row is asked for, then the summary lines.
#pragma once

#include "LogIndex.h"

#include <QAbstractListModel>
#include <QStringList>

#include <functional>

namespace dialtaly {

class LogListModel : public QAbstractListModel {
    Q_OBJECT

public:
    explicit LogListModel(QObject* parent = nullptr);

    // What a log line's row shows, made from its text as the file holds it.
    using LineForm = std::function<QString(const QString&)>;
    // What a row shows once its line is in its form: given the row and that text.
    using LineTail = std::function<QString(qsizetype row, const QString&)>;

    // Shows the indexed lines, each in form and then tail where they are given, then the
    // summary.
    void setListing(LogIndex lines, QStringList summary, LineForm form = {}, LineTail tail = {});
    // The same lines under another summary.
    void setSummary(QStringList summary);
    // Shows nothing, and lets go of the file.
    void clear();

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    // As QAbstractListModel's, without asking rowCount and columnCount each time: the list
    // view asks for every row's index when it lays out its rows.
    QModelIndex index(int row, int column = 0,
                      const QModelIndex& parent = QModelIndex()) const override;
    // The row's text for the display and edit roles; a log line is read from the file now.
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

    const LogIndex& logLines() const { return m_lines; }
    const QStringList& summary() const { return m_summary; }

    // Every log line's row text in file order, read in large blocks; the summary not among them.
    void forEachShownLine(const std::function<void(const QString&)>& use) const;
    // Every row's text, built now: for tests and short listings.
    QStringList allRows() const;

    // Memory held for the rows beyond the model's own few bytes: the index of the lines and
    // the summary's texts.
    qint64 heldBytes() const;

private:
    int countRows() const;

    QString shown(qsizetype row, const QString& line) const
    {
        return m_tail ? m_tail(row, m_form ? m_form(line) : line) : m_form ? m_form(line) : line;
    }

    LogIndex m_lines;
    QStringList m_summary;
    LineForm m_form;
    LineTail m_tail;
    int m_rows = 0;
};

} // namespace dialtaly
