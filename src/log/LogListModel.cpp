// SPDX-License-Identifier: GPL-3.0-or-later
#include "LogListModel.h"

#include <limits>

namespace dialtaly {

// Presents log lines and then summary lines as one flat list: a row below m_lines.lineCount() has
// its text read through the index on request, and a later one comes from m_summary. The row count
// is kept in m_rows, and whatever changes it does so between beginResetModel and endResetModel, so
// that views never hold a stale count.
LogListModel::LogListModel(QObject* parent) : QAbstractListModel(parent) {}

void LogListModel::setListing(LogIndex lines, QStringList summary, LineForm form, LineTail tail)
{
    beginResetModel();
    m_lines = std::move(lines);
    m_form = std::move(form);
    m_tail = std::move(tail);
    m_summary = std::move(summary);
    // Counted only once the new lines and summary are both in place, as it adds up their sizes.
    m_rows = countRows();
    endResetModel();
}

void LogListModel::setSummary(QStringList summary)
{
    // As many lines: only their texts change, and the list keeps its place.
    if (summary.size() == m_summary.size() && countRows() == m_rows) {
        // The summary takes the last rows: with 100 log lines and 4 summary lines, rows 100 to 103
        // are announced as changed.
        m_summary = std::move(summary);
        if (!m_summary.isEmpty())
            emit dataChanged(index(static_cast<int>(m_rows - m_summary.size())), index(m_rows - 1));
        return;
    }
    beginResetModel();
    m_summary = std::move(summary);
    m_rows = countRows();
    endResetModel();
}

int LogListModel::countRows() const
{
    // Qt numbers rows with int, so a longer listing is capped at the largest int.
    constexpr qsizetype largest = std::numeric_limits<int>::max();
    return static_cast<int>(qMin(m_lines.lineCount() + m_summary.size(), largest));
}

void LogListModel::clear()
{
    beginResetModel();
    m_lines.clear();
    m_summary.clear();
    m_form = {};
    m_tail = {};
    m_rows = 0;
    endResetModel();
}

int LogListModel::rowCount(const QModelIndex& parent) const
{
    // Rows have no children, so a valid parent has no rows under it.
    return parent.isValid() ? 0 : m_rows;
}

QModelIndex LogListModel::index(int row, int column, const QModelIndex& parent) const
{
    if (row < 0 || row >= m_rows || column != 0 || parent.isValid())
        return {};
    return createIndex(row, column);
}

QVariant LogListModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.model() != this || index.column() != 0 ||
        (role != Qt::DisplayRole && role != Qt::EditRole))
        return {};
    const qsizetype row = index.row();
    if (row < m_lines.lineCount())
        return shown(row, m_lines.lineText(row));
    const qsizetype summaryRow = row - m_lines.lineCount();
    if (summaryRow < m_summary.size())
        return m_summary.at(summaryRow);
    return {};
}

void LogListModel::forEachShownLine(const std::function<void(const QString&)>& use) const
{
    if (!m_form && !m_tail) {
        m_lines.forEachLine(use);
        return;
    }
    // forEachLine hands over text alone, so the row the tail needs is counted here, relying on one
    // call per line in file order.
    qsizetype row = 0;
    m_lines.forEachLine([&](const QString& line) { use(shown(row++, line)); });
}

QStringList LogListModel::allRows() const
{
    QStringList rows;
    rows.reserve(m_lines.lineCount() + m_summary.size());
    forEachShownLine([&rows](const QString& line) { rows.append(line); });
    rows += m_summary;
    return rows;
}

qint64 LogListModel::heldBytes() const
{
    qint64 bytes = m_lines.heldBytes();
    for (const QString& line : m_summary)
        bytes += static_cast<qint64>(sizeof(QString) + line.capacity() * sizeof(QChar));
    return bytes;
}

} // namespace dialtaly
