// SPDX-License-Identifier: GPL-3.0-or-later
#include "LogDataUse.h"

#include "DataUseText.h"
#include "LogBlockReader.h"

#include <QFile>
#include <QFileInfo>
#include <QHash>

#include <algorithm>
#include <deque>

#include <sys/stat.h>

namespace dialtaly {

namespace {

// No byte line comes near this (a call of the longest length with a part every half hour
// takes some 55 KB); a longer one is damage, skipped.
constexpr qsizetype LongestByteLine = 1 << 20;

struct ByteEntry {
    qint64 offset = 0;
    size_t hash = 0;
    qsizetype length = 0;
    DataUse use;
};

size_t recordHash(QByteArrayView record)
{
    return qHash(record, 0);
}

void readByteLine(QByteArrayView line, std::vector<ByteEntry>& entries, qint64* bad)
{
    if (line.endsWith('\r'))
        line.chop(1);
    if (line.isEmpty())
        return;
    std::optional<DataUseEntry> entry = parseDataUseText(line, true);
    if (!entry) {
        ++*bad;
        return;
    }
    entries.push_back(
        {entry->logOffset, recordHash(entry->record), entry->record.size(), std::move(entry->use)});
}

IoResult readByteFile(const QString& path, std::vector<ByteEntry>& entries, qint64* bad)
{
    QFile file;
    const IoResult opened = openForReading(path, file, QIODevice::Unbuffered);
    if (!opened.ok())
        return opened;
    QByteArray buffer;
    QByteArray block(blockreader::BlockSize, Qt::Uninitialized);
    bool skipping = false;
    for (;;) {
        const qint64 got = file.read(block.data(), block.size());
        if (got < 0)
            return IoResult::failure(file.errorString());
        if (got == 0)
            break;
        QByteArrayView view(block.constData(), got);
        for (;;) {
            const qsizetype end = view.indexOf('\n');
            if (end < 0) {
                if (!skipping)
                    buffer += view;
                if (buffer.size() > LongestByteLine) {
                    buffer.clear();
                    skipping = true;
                }
                break;
            }
            if (skipping) {
                ++*bad;
                skipping = false;
            } else if (buffer.isEmpty()) {
                readByteLine(view.first(end), entries, bad);
            } else {
                buffer += view.first(end);
                readByteLine(buffer, entries, bad);
                buffer.clear();
            }
            view = view.sliced(end + 1);
        }
    }
    // A last line without its line end was torn by a crash while it was appended.
    if (!buffer.isEmpty() || skipping)
        ++*bad;
    return IoResult::success();
}

// Joins while the log is read: the byte lines, in order, each to the line at its offset.
class OffsetJoin : public blockreader::NoLineEnds {
public:
    OffsetJoin(std::vector<ByteEntry>& entries, std::vector<CallDataUse>& calls)
        : m_entries(entries), m_calls(calls)
    {
    }
    void lineRead(const char* data, qsizetype size)
    {
        const qsizetype line = m_line++;
        while (m_next < m_entries.size() && m_entries[m_next].offset < m_start) {
            m_agree = false;
            ++m_next;
        }
        if (m_next == m_entries.size() || m_entries[m_next].offset != m_start)
            return;
        ByteEntry& entry = m_entries[m_next++];
        if (entry.length != size || entry.hash != recordHash(QByteArrayView(data, size))) {
            m_agree = false;
            return;
        }
        m_calls.push_back({line, m_start, std::move(entry.use)});
    }
    void lineUnread() { ++m_line; }
    void lineEnded(qint64 fileOffset) { m_start = fileOffset; }

    bool agreed() const { return m_agree && m_next == m_entries.size(); }

private:
    std::vector<ByteEntry>& m_entries;
    std::vector<CallDataUse>& m_calls;
    size_t m_next = 0;
    qsizetype m_line = 0;
    qint64 m_start = 0;
    bool m_agree = true;
};

// The join where the files disagree: each byte line to the first line of its record left.
class RecordJoin : public blockreader::NoLineEnds {
public:
    RecordJoin(std::vector<ByteEntry>& entries, std::vector<CallDataUse>& calls)
        : m_entries(entries), m_calls(calls)
    {
        for (size_t i = 0; i < m_entries.size(); ++i)
            m_waiting[{m_entries[i].hash, m_entries[i].length}].push_back(i);
    }
    void lineRead(const char* data, qsizetype size)
    {
        const qsizetype line = m_line++;
        const auto found = m_waiting.find({recordHash(QByteArrayView(data, size)), size});
        if (found == m_waiting.end() || found->empty())
            return;
        ByteEntry& entry = m_entries[found->front()];
        found->pop_front();
        m_calls.push_back({line, m_start, std::move(entry.use)});
    }
    void lineUnread() { ++m_line; }
    void lineEnded(qint64 fileOffset) { m_start = fileOffset; }

private:
    std::vector<ByteEntry>& m_entries;
    std::vector<CallDataUse>& m_calls;
    QHash<QPair<size_t, qsizetype>, std::deque<size_t>> m_waiting;
    qsizetype m_line = 0;
    qint64 m_start = 0;
};

IoResult openLog(const QString& path, QFile& file)
{
    return openForReading(path, file, QIODevice::Unbuffered);
}

} // namespace

const DataUse* LogDataUse::forLine(qsizetype line) const
{
    const auto found = std::lower_bound(
        calls.begin(), calls.end(), line,
        [](const CallDataUse& call, qsizetype wanted) { return call.line < wanted; });
    return found != calls.end() && found->line == line ? &found->use : nullptr;
}

IoResult readLogDataUse(const QString& logPath, LogDataUse* data, LogSums* sums,
                        const CountedCalls& counted)
{
    *data = LogDataUse{};
    LogSums ownSums;
    LogSums* const into = sums ? sums : &ownSums;
    *into = LogSums{};
    std::vector<ByteEntry> entries;
    const QString bytePath = byteFilePathFor(logPath);
    if (!bytePath.isEmpty() && QFileInfo::exists(bytePath)) {
        const IoResult read = readByteFile(bytePath, entries, &data->badLines);
        if (!read.ok()) {
            entries.clear();
            data->problem = read.error;
        }
    }
    QFile log;
    IoResult opened = openLog(logPath, log);
    if (!opened.ok())
        return opened;
    OffsetJoin join(entries, data->calls);
    const IoResult read = blockreader::readLogFile(log, counted, join, into);
    if (!read.ok() || join.agreed()) {
        data->unmatched = 0;
        return read;
    }
    // The log changed apart from its byte file: joined again by records alone. The entries
    // the first join took are read again from the byte file.
    data->calls.clear();
    entries.clear();
    qint64 bad = 0;
    if (!readByteFile(bytePath, entries, &bad).ok())
        return read;
    QFile again;
    if (!openLog(logPath, again).ok())
        return read;
    RecordJoin byRecord(entries, data->calls);
    LogSums unused;
    blockreader::readLogFile(again, counted, byRecord, &unused);
    data->unmatched = static_cast<qint64>(entries.size() - data->calls.size());
    return read;
}

IoResult appendByteLine(const QString& path, const QByteArray& line, bool* notOwnFile)
{
    struct stat status = {};
    if (::lstat(QFile::encodeName(path).constData(), &status) == 0) {
        QFile file;
        bool notOwn = false;
        const IoResult own = openOwnForReading(path, file, &notOwn);
        if (notOwnFile)
            *notOwnFile = notOwn;
        if (!own.ok())
            return own;
        // What a crash left of this line's append: its first bytes, with no line end yet.
        const qint64 size = file.size();
        const qint64 from = std::max<qint64>(0, size - line.size());
        if (file.seek(from)) {
            const QByteArray tail = file.read(size - from);
            qsizetype start = tail.size();
            while (start > 0 && tail[start - 1] != '\n' && tail[start - 1] != '\r')
                --start;
            const QByteArrayView piece = QByteArrayView(tail).sliced(start);
            if (!piece.isEmpty() && (start > 0 || from == 0) && line.startsWith(piece))
                return appendDurably(path, line.mid(piece.size()), false);
        }
    }
    return appendDurably(path, line, true);
}

bool endsWithByteLine(const QString& path, const QByteArray& line)
{
    QFile file;
    if (!openForReading(path, file).ok())
        return false;
    const qint64 size = file.size();
    const qint64 from = std::max<qint64>(0, size - line.size() - 1);
    if (size < line.size() || !file.seek(from))
        return false;
    const QByteArray tail = file.read(size - from);
    if (!tail.endsWith(line))
        return false;
    const qsizetype before = tail.size() - line.size();
    return before == 0 ? from == 0 : tail.at(before - 1) == '\n' || tail.at(before - 1) == '\r';
}

} // namespace dialtaly
