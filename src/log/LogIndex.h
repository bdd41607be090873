// SPDX-License-Identifier: GPL-3.0-or-later
// Where each line of a log file lies, found by the same reading that sums the file, so that
// the viewer keeps a month's log on disk and reads back only the lines it shows or prints.
#pragma once

#include "MonthFigures.h"
#include "common/SafeFile.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QtGlobal>

#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

class QFile;

namespace dialtaly {

// Offsets that never decrease, each kept in the width of Low: the high part of an offset
// changes only where the offsets pass a multiple of 2^(8 * sizeof(Low)), and the positions
// where that happens are kept apart. Four bytes an offset for quint32, whatever the file's
// size; narrower widths are for tests.
template <typename Low> class CompactOffsets {
public:
    static constexpr int LowBits = 8 * static_cast<int>(sizeof(Low));

    void reserve(size_t count) { m_low.reserve(count); }

    // offset >= back()
    void push(qint64 offset)
    {
        const auto high = static_cast<size_t>(static_cast<quint64>(offset) >> LowBits);
        while (Q_UNLIKELY(m_wraps.size() < high))
            m_wraps.push_back(m_low.size());
        m_low.push_back(static_cast<Low>(offset));
    }

    size_t size() const { return m_low.size(); }
    bool empty() const { return m_low.empty(); }

    qint64 at(size_t i) const
    {
        const auto high = static_cast<quint64>(std::upper_bound(m_wraps.begin(), m_wraps.end(), i) -
                                               m_wraps.begin());
        return static_cast<qint64>(high << LowBits | static_cast<quint64>(m_low[i]));
    }
    qint64 back() const { return m_low.empty() ? 0 : at(m_low.size() - 1); }

    // Gives back room reserved beyond a quarter more than is used.
    void squeeze()
    {
        if (m_low.capacity() - m_low.size() > m_low.size() / 4)
            m_low.shrink_to_fit();
    }

    // Memory the offsets take, in bytes.
    qint64 heldBytes() const
    {
        return static_cast<qint64>(m_low.capacity() * sizeof(Low) +
                                   m_wraps.capacity() * sizeof(size_t));
    }

private:
    std::vector<Low> m_low;
    // [k]: the first position whose offset is at least (k + 1) << LowBits.
    std::vector<size_t> m_wraps;
};

class LogIndex {
public:
    // A line longer than this is shown and printed cut to its first bytes (whole characters
    // where it is UTF-8): no call's line comes near it, and it keeps a damaged file of one
    // enormous "line" from filling the memory.
    static constexpr qint64 MaxShownLineBytes = 1 << 20;

    LogIndex();
    ~LogIndex();
    LogIndex(LogIndex&&) noexcept;
    LogIndex& operator=(LogIndex&&) noexcept;

    // Reads the file once, with sumLogFile's reading: sums every line of every year into sums,
    // as the viewer lists the whole file, and notes where each line ends. betweenBlocks, when
    // given, runs after each block read (the viewer lets window events run there). A file
    // that cannot be opened or read fails with the reason, fit to tell the user, and leaves
    // the index empty.
    //
    // The file stays open: lines are read back from it at the places indexed, so a file
    // removed since still shows what was indexed, and lines appended since are not among the
    // lines. A file cut shorter since gives what is left of a line, possibly nothing; nothing
    // is ever read outside what the file holds.
    IoResult build(const QString& path, LogSums* sums,
                   const std::function<void()>& betweenBlocks = {});

    qsizetype lineCount() const { return static_cast<qsizetype>(m_ends.size()); }

    // The bytes of line i as the file holds them now, without its line end (CR LF, LF or a
    // CR alone); empty for a line out of range.
    QByteArray lineBytes(qsizetype i) const;
    // Its text as the viewer shows and prints it: UTF-8, or Windows-1252 where it is not.
    QString lineText(qsizetype i) const;
    // Every line's text in file order, read in large blocks.
    void forEachLine(const std::function<void(const QString&)>& use) const;

    // Memory held for the lines, in bytes: the offsets.
    qint64 heldBytes() const { return m_ends.heldBytes(); }

    void clear();

private:
    qint64 startOf(qsizetype i) const { return i == 0 ? 0 : m_ends.at(static_cast<size_t>(i - 1)); }
    // Up to size bytes of the file from offset; how many were read (0 on any failure).
    qint64 readAt(qint64 offset, char* out, qint64 size) const;

    std::unique_ptr<QFile> m_file;
    CompactOffsets<quint32> m_ends; // just past each line: its line end, or the end of the file
};

} // namespace dialtaly
