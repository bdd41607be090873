// SPDX-License-Identifier: GPL-3.0-or-later
#include "LogIndex.h"

#include "LogBlockReader.h"
#include "LogRecord.h"

#include <QFile>

namespace dialtaly {

namespace {

// The usual line has 53 characters and a line end; shorter lines are rare, so room for a
// line every 48 bytes is seldom outgrown, and seldom wasted by more than a sixth.
constexpr qint64 BytesPerLineGuess = 48;

// Hears the reading's line ends and keeps them.
class IndexedEnds : public blockreader::NoLineEnds {
public:
    IndexedEnds(CompactOffsets<quint32>& ends, const std::function<void()>& betweenBlocks)
        : m_ends(ends), m_betweenBlocks(betweenBlocks)
    {
    }

    void lineEnded(qint64 fileOffset) { m_ends.push(fileOffset); }
    void blockRead()
    {
        if (m_betweenBlocks)
            m_betweenBlocks();
    }
    // What follows the last line end is one more line, without its end.
    void endOfFile(qint64 fileSize)
    {
        if (fileSize > m_ends.back())
            m_ends.push(fileSize);
    }

private:
    CompactOffsets<quint32>& m_ends;
    const std::function<void()>& m_betweenBlocks;
};

// The line's bytes without their line end, as the viewer has always dropped it.
QByteArrayView withoutLineEnd(QByteArrayView raw)
{
    if (raw.endsWith('\n'))
        raw.chop(1);
    if (raw.endsWith('\r'))
        raw.chop(1);
    return raw;
}

// A line cut at MaxShownLineBytes loses the character it would cut in two, where it is UTF-8.
QByteArrayView cutToShow(QByteArrayView raw, qint64 lineLength)
{
    if (lineLength <= LogIndex::MaxShownLineBytes || raw.isEmpty())
        return raw;
    const auto byte = [&](qsizetype i) { return static_cast<unsigned char>(raw[i]); };
    qsizetype lead = raw.size() - 1;
    while (lead > 0 && raw.size() - lead < 4 && (byte(lead) & 0xC0u) == 0x80u)
        --lead;
    const qsizetype length = byte(lead) >= 0xF0u   ? 4
                             : byte(lead) >= 0xE0u ? 3
                             : byte(lead) >= 0xC0u ? 2
                                                   : 1;
    return lead + length > raw.size() ? raw.first(lead) : raw;
}

} // namespace

LogIndex::LogIndex() = default;
LogIndex::~LogIndex() = default;
LogIndex::LogIndex(LogIndex&&) noexcept = default;
LogIndex& LogIndex::operator=(LogIndex&&) noexcept = default;

void LogIndex::clear()
{
    m_file.reset();
    m_ends = {};
}

IoResult LogIndex::build(const QString& path, LogSums* sums,
                         const std::function<void()>& betweenBlocks)
{
    clear();
    *sums = LogSums{};
    auto file = std::make_unique<QFile>();
    const IoResult opened = openForReading(path, *file, QIODevice::Unbuffered);
    if (!opened.ok())
        return opened;
    CompactOffsets<quint32> ends;
    ends.reserve(static_cast<size_t>(file->size() / BytesPerLineGuess + 16));
    IndexedEnds sink(ends, betweenBlocks);
    const IoResult read = blockreader::readLogFile(*file, CountedCalls(), sink, sums);
    if (!read.ok()) {
        *sums = LogSums{};
        return read;
    }
    ends.squeeze();
    m_ends = std::move(ends);
    m_file = std::move(file);
    return IoResult::success();
}

qint64 LogIndex::readAt(qint64 offset, char* out, qint64 size) const
{
    if (!m_file || size <= 0 || !m_file->seek(offset))
        return 0;
    qint64 got = 0;
    while (got < size) {
        const qint64 now = m_file->read(out + got, size - got);
        if (now <= 0)
            break;
        got += now;
    }
    return got;
}

QByteArray LogIndex::lineBytes(qsizetype i) const
{
    if (i < 0 || i >= lineCount())
        return {};
    const qint64 start = startOf(i);
    const qint64 length = m_ends.at(static_cast<size_t>(i)) - start;
    QByteArray raw(static_cast<qsizetype>(qMin(length, MaxShownLineBytes)), Qt::Uninitialized);
    raw.truncate(static_cast<qsizetype>(readAt(start, raw.data(), raw.size())));
    const QByteArrayView shown = withoutLineEnd(cutToShow(raw, length));
    raw.truncate(shown.size());
    return raw;
}

QString LogIndex::lineText(qsizetype i) const
{
    return logLineText(lineBytes(i));
}

void LogIndex::forEachLine(const std::function<void(const QString&)>& use) const
{
    QByteArray block;
    qint64 blockStart = 0; // the file offset of block[0]
    qint64 blockBytes = 0; // how many bytes of block were read
    for (qsizetype i = 0; i < lineCount(); ++i) {
        const qint64 start = startOf(i);
        const qint64 length = m_ends.at(static_cast<size_t>(i)) - start;
        const qint64 wanted = qMin(length, MaxShownLineBytes);
        if (start < blockStart || start + wanted > blockStart + blockBytes) {
            block.resize(static_cast<qsizetype>(qMax(wanted, blockreader::BlockSize)));
            blockStart = start;
            blockBytes = readAt(start, block.data(), block.size());
        }
        // A file cut shorter since it was indexed gives less than the line, or nothing.
        const qint64 got = qBound<qint64>(0, blockStart + blockBytes - start, wanted);
        const QByteArrayView raw(block.constData() + (start - blockStart),
                                 static_cast<qsizetype>(got));
        use(logLineText(withoutLineEnd(cutToShow(raw, length))));
    }
}

} // namespace dialtaly
