// SPDX-License-Identifier: GPL-3.0-or-later
#include "LogDataUse.h"

#include "DataUseText.h"
#include "LogBlockReader.h"

#include <QFile>
#include <QFileInfo>
#include <QHash>

#include <algorithm>
#include <cstring>
#include <deque>
#include <limits>

#include <sys/mman.h>
#include <sys/stat.h>

namespace dialtaly {

namespace {

// Asks for large pages under a large buffer about to be filled: a fresh 4 KiB page faults
// once each, which for a byte file of 10^6 calls costs more than reading it.
void preferLargePages(const void* start, size_t size)
{
    constexpr uintptr_t Large = uintptr_t(2) << 20;
    const uintptr_t from = (reinterpret_cast<uintptr_t>(start) + Large - 1) & ~(Large - 1);
    const uintptr_t to = (reinterpret_cast<uintptr_t>(start) + size) & ~(Large - 1);
    if (to > from)
        ::madvise(reinterpret_cast<void*>(from), to - from, MADV_HUGEPAGE);
}

// No byte line comes near this (a call of the longest length with a part every half hour
// takes some 55 KB); a longer one is damage, skipped.
constexpr qsizetype LongestByteLine = 1 << 20;

// The byte file's lines one after another, read in large blocks. A line longer than
// LongestByteLine and a last line without its line end (torn by a crash) are counted bad.
class ByteLines {
public:
    explicit ByteLines(QFile& file) : m_file(file) {}

    // The next line without its line end; false at the end of the file or on a failure.
    bool next(QByteArrayView* line)
    {
        for (;;) {
            const char* const data = m_buffer.constData();
            const void* found =
                m_at < m_end ? std::memchr(data + m_at, '\n', size_t(m_end - m_at)) : nullptr;
            if (found) {
                const qsizetype end = static_cast<const char*>(found) - data;
                qsizetype size = end - m_at;
                if (size > 0 && data[end - 1] == '\r')
                    --size;
                *line = QByteArrayView(data + m_at, size);
                m_at = end + 1;
                if (m_skipping) {
                    m_skipping = false;
                    ++bad;
                    continue;
                }
                return true;
            }
            if (m_ended) {
                if (m_at < m_end || m_skipping)
                    ++bad;
                m_at = m_end;
                m_skipping = false;
                return false;
            }
            fill();
        }
    }

    qint64 bad = 0;
    QString error;

private:
    void fill()
    {
        if (m_at > 0) {
            std::memmove(m_buffer.data(), m_buffer.constData() + m_at, size_t(m_end - m_at));
            m_end -= m_at;
            m_at = 0;
        }
        if (m_end >= LongestByteLine) {
            m_skipping = true;
            m_end = 0;
        }
        if (m_buffer.size() < m_end + blockreader::BlockSize)
            m_buffer.resize(m_end + blockreader::BlockSize);
        const qint64 got = m_file.read(m_buffer.data() + m_end, blockreader::BlockSize);
        if (got < 0)
            error = m_file.errorString();
        if (got <= 0)
            m_ended = true;
        else
            m_end += got;
    }

    QFile& m_file;
    QByteArray m_buffer;
    qsizetype m_at = 0;
    qsizetype m_end = 0;
    bool m_ended = false;
    bool m_skipping = false;
};

// A byte line cut into its fields; the parts are left as text.
struct ByteLine {
    qint64 offset = 0;
    quint64 received = 0;
    quint64 sent = 0;
    QByteArrayView parts;
    QByteArrayView record;
};

bool readNumber(QByteArrayView line, qsizetype* at, quint64* value, int maxDigits)
{
    const char* const begin = line.data() + *at;
    const char* const last = line.data() + line.size();
    const char* const end = begin + std::min<qsizetype>(last - begin, maxDigits);
    const char* p = begin;
    quint64 result = 0;
    while (p < end && unsigned(*p - '0') < 10)
        result = result * 10 + unsigned(*p++ - '0');
    if (p == begin || p >= last || *p != ' ')
        return false;
    *value = result;
    *at = p + 1 - line.data();
    return true;
}

// A byte line from its counts on, its offset (given) read up to at: the counts, and the record
// in quotes at the end; the parts are read later. recordSize, when known, says where the
// record's opening quote must stand.
bool cutAfterOffset(QByteArrayView line, qsizetype at, qint64 offset, ByteLine* out,
                    qsizetype recordSize)
{
    // 19 digits never overflow; a count needs 20, checked below.
    if (!readNumber(line, &at, &out->received, 20) || !readNumber(line, &at, &out->sent, 20))
        return false;
    out->offset = offset;
    // Twenty digits may have overflowed: such counts are read again with the check.
    if ((out->received >> 60) != 0 || (out->sent >> 60) != 0) {
        const std::optional<DataUseEntry> checked = parseDataUseText(line, true);
        if (!checked)
            return false;
    }
    if (out->received > std::numeric_limits<quint64>::max() - out->sent)
        return false;
    if (line.size() < at + 4 || line.back() != '"')
        return false;
    qsizetype open = -1;
    if (recordSize >= 0) {
        open = line.size() - 2 - recordSize;
        if (open <= at || line[open] != '"')
            return false;
    } else {
        open = line.indexOf('"', at);
        if (open < 0 || open + 2 > line.size() - 1)
            return false;
    }
    if (line[open - 1] != ' ' || open - 1 <= at)
        return false;
    out->parts = line.sliced(at, open - 1 - at);
    out->record = line.sliced(open + 1, line.size() - open - 2);
    return !out->record.isEmpty();
}

// The offset, then the rest as above.
bool cutByteLine(QByteArrayView line, ByteLine* out, qsizetype recordSize = -1)
{
    qsizetype at = 0;
    quint64 offset = 0;
    return readNumber(line, &at, &offset, 18) &&
           cutAfterOffset(line, at, static_cast<qint64>(offset), out, recordSize);
}

// Each line of text without its line end, as views into it.
template <typename Use> void forEachLine(const QByteArray& text, Use use)
{
    qsizetype at = 0;
    while (at < text.size()) {
        qsizetype end = text.indexOf('\n', at);
        const bool ended = end >= 0;
        if (!ended)
            end = text.size();
        QByteArrayView line = QByteArrayView(text).sliced(at, end - at);
        if (line.endsWith('\r'))
            line.chop(1);
        // A last line without its line end was torn: not read.
        if (ended && !line.isEmpty())
            use(line);
        at = end + 1;
    }
}

void keep(LogDataUse* data, qsizetype line, qint64 offset, const ByteLine& cut)
{
    QByteArray& text = data->partsText;
    const qsizetype at = text.size();
    data->calls.push_back({line, offset, cut.received, cut.sent, at, cut.parts.size()});
    // Copied by hand: appending a view goes the whole way of an insertion, which cost a
    // quarter as much as cutting the line.
    if (text.capacity() - at < cut.parts.size())
        text.reserve(std::max(2 * text.capacity(), at + cut.parts.size()));
    text.resize(at + cut.parts.size());
    std::memcpy(text.data() + at, cut.parts.data(), size_t(cut.parts.size()));
}

// Joins while the log is read: the byte lines, in order, each to the line at its offset.
class OffsetJoin : public blockreader::NoLineEnds {
public:
    OffsetJoin(ByteLines& bytes, LogDataUse* data) : m_bytes(bytes), m_data(data) {}

    void lineRead(const char* data, qsizetype size)
    {
        const qsizetype line = m_line++;
        for (;;) {
            if (!m_pending) {
                if (!m_bytes.next(&m_current))
                    return;
                if (m_current.isEmpty())
                    continue;
                // Only the offset first: the rest is cut once the line it names is known.
                qsizetype at = 0;
                quint64 offset = 0;
                if (!readNumber(m_current, &at, &offset, 18)) {
                    ++m_bytes.bad;
                    continue;
                }
                m_offset = static_cast<qint64>(offset);
                m_countsAt = at;
                m_pending = true;
            }
            if (m_offset < m_start) {
                countDisagreement();
                continue;
            }
            if (m_offset > m_start)
                return;
            const QByteArrayView record(data, size);
            if (cutAfterOffset(m_current, m_countsAt, m_offset, &m_cut, size) &&
                m_cut.record == record) {
                m_pending = false;
                keep(m_data, line, m_start, m_cut);
                return;
            }
            countDisagreement();
            return;
        }
    }
    void lineUnread() { ++m_line; }
    void lineEnded(qint64 fileOffset) { m_start = fileOffset; }

    // Whether every byte line found its call.
    bool agreed()
    {
        if (m_pending)
            countDisagreement();
        while (m_agree && m_bytes.next(&m_current))
            if (!m_current.isEmpty())
                countDisagreement();
        return m_agree;
    }

private:
    // The pending byte line joins no line here: a sound one says the files disagree.
    void countDisagreement()
    {
        m_pending = false;
        ByteLine cut;
        if (cutByteLine(m_current, &cut))
            m_agree = false;
        else
            ++m_bytes.bad;
    }

    ByteLines& m_bytes;
    LogDataUse* m_data;
    QByteArrayView m_current;
    qint64 m_offset = 0;
    qsizetype m_countsAt = 0;
    ByteLine m_cut;
    bool m_pending = false;
    qsizetype m_line = 0;
    qint64 m_start = 0;
    bool m_agree = true;
};

// The join where the files disagree: each byte line to the first line of its record left.
class RecordJoin : public blockreader::NoLineEnds {
public:
    RecordJoin(const QByteArray& bytes, LogDataUse* data) : m_data(data)
    {
        forEachLine(bytes, [&](QByteArrayView line) {
            ByteLine cut;
            if (!cutByteLine(line, &cut))
                return;
            m_waiting[cut.record.toByteArray()].push_back(m_lines.size());
            m_lines.push_back(cut);
        });
    }
    void lineRead(const char* data, qsizetype size)
    {
        const qsizetype line = m_line++;
        const auto found = m_waiting.find(QByteArray::fromRawData(data, size));
        if (found == m_waiting.end() || found->empty())
            return;
        const ByteLine& cut = m_lines[found->front()];
        found->pop_front();
        keep(m_data, line, m_start, cut);
    }
    void lineUnread() { ++m_line; }
    void lineEnded(qint64 fileOffset) { m_start = fileOffset; }

private:
    LogDataUse* m_data;
    std::vector<ByteLine> m_lines;
    QHash<QByteArray, std::deque<size_t>> m_waiting;
    qsizetype m_line = 0;
    qint64 m_start = 0;
};

IoResult openLog(const QString& path, QFile& file)
{
    return openForReading(path, file, QIODevice::Unbuffered);
}

} // namespace

std::optional<DataUse> LogDataUse::use(const CallDataUse& call) const
{
    DataUse use;
    use.received = call.received;
    use.sent = call.sent;
    if (!readDataParts(QByteArrayView(partsText).sliced(call.partsAt, call.partsLength), &use))
        return std::nullopt;
    return use;
}

std::optional<DataUse> LogDataUse::forLine(qsizetype line) const
{
    const auto found = std::lower_bound(
        calls.begin(), calls.end(), line,
        [](const CallDataUse& call, qsizetype wanted) { return call.line < wanted; });
    if (found == calls.end() || found->line != line)
        return std::nullopt;
    return use(*found);
}

IoResult readLogDataUse(const QString& logPath, LogDataUse* data, LogSums* sums,
                        const CountedCalls& counted)
{
    *data = LogDataUse{};
    LogSums ownSums;
    LogSums* const into = sums ? sums : &ownSums;
    *into = LogSums{};
    QFile log;
    const IoResult opened = openLog(logPath, log);
    if (!opened.ok())
        return opened;
    const QString bytePath = byteFilePathFor(logPath);
    QFile byteFile;
    if (!bytePath.isEmpty() && QFileInfo::exists(bytePath)) {
        const IoResult read = openForReading(bytePath, byteFile, QIODevice::Unbuffered);
        if (!read.ok())
            data->problem = read.error;
    }
    if (!byteFile.isOpen()) {
        blockreader::NoLineEnds none;
        return blockreader::readLogFile(log, counted, none, into);
    }
    // Room for what the file can hold at most, taken once: growing by steps would copy it all
    // again and again. A call's line is over 80 bytes, its parts under half of that.
    const qint64 byteSize = std::min<qint64>(byteFile.size(), qint64(1) << 32);
    data->calls.reserve(static_cast<size_t>(byteSize / 80));
    data->partsText.reserve(static_cast<qsizetype>(byteSize / 2));
    preferLargePages(data->calls.data(), data->calls.capacity() * sizeof(CallDataUse));
    preferLargePages(data->partsText.constData(), size_t(data->partsText.capacity()));
    ByteLines bytes(byteFile);
    OffsetJoin join(bytes, data);
    const IoResult read = blockreader::readLogFile(log, counted, join, into);
    const bool agreed = join.agreed();
    data->badLines = bytes.bad;
    if (!bytes.error.isEmpty()) {
        data->problem = bytes.error;
        data->calls.clear();
        data->partsText.clear();
        return read;
    }
    if (!read.ok() || agreed)
        return read;
    // The log changed apart from its byte file: joined again by records alone.
    data->calls.clear();
    data->partsText.clear();
    QByteArray all;
    QFile again;
    if (!readWholeFile(bytePath, &all, 1LL << 31).ok() || !openLog(logPath, again).ok())
        return read;
    RecordJoin byRecord(all, data);
    LogSums unused;
    blockreader::readLogFile(again, counted, byRecord, &unused);
    qint64 sound = 0;
    forEachLine(all, [&](QByteArrayView line) {
        ByteLine cut;
        sound += cutByteLine(line, &cut);
    });
    data->unmatched = sound - static_cast<qint64>(data->calls.size());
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
