#include "LogListModel.h"

#include <limits>

namespace dialtaly {

LogListModel::LogListModel(QObject* parent) : QAbstractListModel(parent) {}

void LogListModel::setListing(LogIndex lines, QStringList summary)
{
    beginResetModel();
    m_lines = std::move(lines);
    m_summary = std::move(summary);
    constexpr qsizetype largest = std::numeric_limits<int>::max();
    m_rows = static_cast<int>(qMin(m_lines.lineCount() + m_summary.size(), largest));
    endResetModel();
}

void LogListModel::clear()
{
    beginResetModel();
    m_lines.clear();
    m_summary.clear();
    m_rows = 0;
    endResetModel();
}

int LogListModel::rowCount(const QModelIndex& parent) const
{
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
        return m_lines.lineText(row);
    const qsizetype summaryRow = row - m_lines.lineCount();
    if (summaryRow < m_summary.size())
        return m_summary.at(summaryRow);
    return {};
}

QStringList LogListModel::allRows() const
{
    QStringList rows;
    rows.reserve(m_lines.lineCount() + m_summary.size());
    m_lines.forEachLine([&rows](const QString& line) { rows.append(line); });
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
