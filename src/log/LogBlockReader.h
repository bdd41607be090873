// SPDX-License-Identifier: GPL-3.0-or-later
// The one reading of a log file, for the month figures and the viewer: the file is read once
// in large blocks, every line is summed (LogSums), and where each line ends is handed to a
// sink, which the month figures leave empty and the viewer's index keeps. Internal to
// src/log: sumLogFile (MonthFigures.cpp) and LogIndex (LogIndex.cpp) are its two users.
#pragma once

#include "LogDate.h"
#include "LogRecord.h"
#include "MonthFigures.h"
#include "UsualLogLine.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QFile>

#include <cstring>
#include <limits>
#include <memory>
#include <optional>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace dialtaly::blockreader {

constexpr qint64 BlockSize = 256 << 10;

// The first CR or LF of the size bytes at data, or nothing.
inline const char* findLineEndByte(const char* data, qsizetype size)
{
    qsizetype i = 0;
#if defined(__SSE2__)
    const __m128i lf = _mm_set1_epi8('\n');
    const __m128i cr = _mm_set1_epi8('\r');
    const auto mask = [&](qsizetype at) {
        const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(data + at));
        return static_cast<unsigned>(
            _mm_movemask_epi8(_mm_or_si128(_mm_cmpeq_epi8(bytes, lf), _mm_cmpeq_epi8(bytes, cr))));
    };
    if (size >= 16) {
        for (; i + 16 <= size; i += 16)
            if (const unsigned found = mask(i))
                return data + i + qCountTrailingZeroBits(found);
        // The last few bytes, in sixteen that end where the data ends.
        if (i < size) {
            const qsizetype at = size - 16;
            if (const unsigned found = mask(at) >> (i - at))
                return data + i + qCountTrailingZeroBits(found);
        }
        return nullptr;
    }
#endif
    for (; i < size; ++i)
        if (data[i] == '\n' || data[i] == '\r')
            return data + i;
    return nullptr;
}

// Whether the size bytes at data hold a CR or LF: findLineEndByte for a yes or no, which
// needs no branch a chunk.
inline bool hasLineEndByte(const char* data, qsizetype size)
{
#if defined(__SSE2__)
    if (size >= 16) {
        const __m128i lf = _mm_set1_epi8('\n');
        const __m128i cr = _mm_set1_epi8('\r');
        const auto ends = [&](qsizetype at) {
            const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(data + at));
            return _mm_or_si128(_mm_cmpeq_epi8(bytes, lf), _mm_cmpeq_epi8(bytes, cr));
        };
        // The last sixteen bytes, which may overlap those before them, then the rest.
        __m128i found = ends(size - 16);
        for (qsizetype i = 0; i + 16 < size; i += 16)
            found = _mm_or_si128(found, ends(i));
        return _mm_movemask_epi8(found) != 0;
    }
#endif
    return findLineEndByte(data, size) != nullptr;
}

inline qint64 saturatedSum(qint64 a, qint64 b)
{
    constexpr qint64 largest = std::numeric_limits<qint64>::max();
    return b > largest - a ? largest : a + b;
}

// A line that is not the usual one, read the general way.
struct OtherLine {
    enum Kind { Unreadable, OtherYear, Counted } kind = Unreadable;
    double cost = 0;
    qint64 seconds = 0;
};

Q_NEVER_INLINE inline OtherLine readOtherLine(CountedCalls& counted, const char* data,
                                              qsizetype size)
{
    const std::optional<ParsedLogRecord> record = parseLogRecordUtf8(QByteArrayView(data, size));
    if (!record || record->seconds > LongestCallSeconds)
        return {};
    const int year = counted.year();
    const bool in =
        year == 0 || record->year == 0 || record->year == year ||
        (record->year == year - 1 && counted.laterMonthOfYearBefore(QByteArrayView(data, size)));
    return {in ? OtherLine::Counted : OtherLine::OtherYear, record->cost, record->seconds};
}

// Whether a usual line of the year before counts: its date field lies between the start
// time's minutes and the duration's blank, the bytes around it are ASCII but for the
// currency symbol, one byte or two before the cost.
Q_NEVER_INLINE inline bool usualLineOfYearBeforeCounts(CountedCalls& counted, const char* data,
                                                       qsizetype size, qsizetype timeStart)
{
    const QByteArrayView line(data, size);
    const qsizetype dateStart = timeStart + 5;
    const qsizetype dateEnd = size - (data[size - 1] == '\r') - 9;
    if ((static_cast<unsigned char>(data[timeStart + 3]) |
         static_cast<unsigned char>(data[timeStart + 4])) >= 0x80 ||
        dateEnd <= dateStart)
        return counted.laterMonthOfYearBefore(line);
    const auto lead = static_cast<unsigned char>(data[0]);
    const bool symbolUtf8 = timeStart == 8 ? lead < 0x80 : lead >= 0xC2 && lead <= 0xDF;
    return counted.laterMonthOfDate(line, line.sliced(dateStart, dateEnd - dateStart), symbolUtf8);
}

// The usual line's duration has two digits a field: never longer than a call can be.
static_assert(99 * 3600 + 99 * 60 + 99 <= LongestCallSeconds);

// The sums kept in locals while the file is read, so that they need not be stored after
// every line (a line's bytes might alias them as far as the compiler knows): the rule for
// the year, with the dates it remembers, lives apart, and only it is handed to the calls
// out of line. The usual lines are added up exactly, their costs in hundredths; they are
// too small to overflow their sums short of some 10^13 lines.
struct Sums {
    std::unique_ptr<CountedCalls> counted;
    bool everyYear = true;
    quint32 yearText = 0;
    quint32 yearBeforeText = 0;
    qint64 usualHundredths = 0;
    qint64 usualSeconds = 0;
    double otherTel = 0;
    qint64 otherSeconds = 0;
    qint64 lines = 0;
    qint64 unreadable = 0;
    qint64 otherYears = 0;

    explicit Sums(const CountedCalls& calls)
        : counted(std::make_unique<CountedCalls>(calls)), everyYear(calls.year() == 0),
          yearText(usual::yearText(calls.year())), yearBeforeText(usual::yearText(calls.year() - 1))
    {
    }

    // Inlined in the reading loop, so that the sums stay in registers; whatever is not the
    // usual line of this year is read out of line.
    Q_ALWAYS_INLINE void add(const char* data, qsizetype size)
    {
        ++lines;
        usual::Reading reading;
        if (Q_LIKELY(usual::readLine(data, size, &reading))) {
            // Without a branch for this year's lines and those of other years: they may
            // alternate. Last year's lines are rare after the first of the year, and those
            // of the log's own month are told by their date's month.
            bool in = everyYear || reading.yearText == yearText;
            if (Q_UNLIKELY(!in && reading.yearText == yearBeforeText))
                in = usualLineOfYearBeforeCounts(*counted, data, size, reading.timeStart);
            otherYears += !in;
            const qint64 keep = -static_cast<qint64>(in);
            usualHundredths += reading.hundredths & keep;
            usualSeconds += reading.seconds & keep;
        } else {
            const OtherLine other = readOtherLine(*counted, data, size);
            unreadable += other.kind == OtherLine::Unreadable;
            otherYears += other.kind == OtherLine::OtherYear;
            if (other.kind == OtherLine::Counted) {
                otherTel += other.cost;
                otherSeconds = saturatedSum(otherSeconds, other.seconds);
            }
        }
    }

    // Goes on from sums read before.
    static Sums resume(const LogSums& from, const CountedCalls& counted)
    {
        Sums sums(counted);
        sums.usualHundredths = from.usualHundredths;
        sums.usualSeconds = from.usualSeconds;
        sums.otherTel = from.otherTel;
        sums.otherSeconds = from.otherSeconds;
        sums.lines = from.lines;
        sums.unreadable = from.unreadable;
        sums.otherYears = from.otherYears;
        return sums;
    }

    LogSums result() const
    {
        LogSums sums;
        sums.usualHundredths = usualHundredths;
        sums.usualSeconds = usualSeconds;
        sums.otherTel = otherTel;
        sums.otherSeconds = otherSeconds;
        sums.tel = static_cast<double>(usualHundredths) / 100 + otherTel;
        sums.seconds = saturatedSum(usualSeconds, otherSeconds);
        sums.lines = lines;
        sums.unreadable = unreadable;
        sums.otherYears = otherYears;
        // Every line is a call that counts, unreadable, or of another year.
        sums.calls = lines - unreadable - otherYears;
        return sums;
    }
};

// A sink that keeps nothing: the month figures need only the sums.
struct NoLineEnds {
    void lineRead(const char* /*data*/, qsizetype /*size*/) {}
    void lineUnread() {}
    void lineEnded(qint64 /*fileOffset*/) {}
    void blockRead() {}
    void endOfFile(qint64 /*fileSize*/) {}
};

// Reads the open file from its start to its end. A line ends at CR LF, LF or a CR alone
// (logs copied from other systems end their lines so), and a line's bytes come without its
// line end. The sink hears each line as it is summed (lineRead), each line counted unreadable
// without being read, one too long or a torn last line (lineUnread), the file offset just past
// each line end (lineEnded), once after each block (blockRead), and the number of bytes read
// when the file ends (endOfFile), after which a last line without its line end may still be
// there. A last line without its line
// end that is not whole (isWholeLastLine) counts as unreadable. Only the calls that counted
// takes in (and those whose date names no year) are added.
template <typename LineEnds>
IoResult readLogFile(QFile& file, const CountedCalls& counted, LineEnds& ends, LogSums* result)
{
    *result = LogSums{};
    // One buffer for the whole file: the unfinished line of a block moves to the front and
    // the next block is read in after it. A "line" longer than a block is not a call; it is
    // counted once and skipped, though its end is still reported.
    QByteArray buffer(BlockSize, Qt::Uninitialized);
    char* const data = buffer.data();
    Sums sums(counted);
    qint64 kept = 0;
    qint64 base = 0; // the file offset of data[0]
    bool skippingLongLine = false;
    for (;;) {
        const qint64 got = file.read(data + kept, BlockSize - kept);
        if (got < 0)
            return IoResult::failure(file.errorString());
        if (got == 0)
            break;
        const char* const end = data + kept + got;
        const char* line = data;
        // A log's lines are mostly of one length, their fields being padded: the next line
        // end is looked for first where the last one's was. Testing that spot does not wait
        // for a search to end, so the processor can work on several lines at once. A CR is
        // only taken for a line end with the byte after it in the block, which tells CR LF
        // from a CR alone.
        qsizetype lastLength = -1;
        for (;;) {
            const char* lineEnd;
            if (lastLength >= 0 && end - line > lastLength + 1 &&
                (line[lastLength] == '\n' || line[lastLength] == '\r') &&
                !hasLineEndByte(line, lastLength)) {
                lineEnd = line + lastLength;
            } else {
                lineEnd = findLineEndByte(line, end - line);
                if (!lineEnd || (*lineEnd == '\r' && lineEnd + 1 == end))
                    break;
            }
            lastLength = lineEnd - line;
            if (skippingLongLine) {
                skippingLongLine = false;
            } else {
                sums.add(line, lastLength);
                ends.lineRead(line, lastLength);
            }
            line = lineEnd + 1 + (lineEnd[0] == '\r' && lineEnd[1] == '\n');
            ends.lineEnded(base + (line - data));
        }
        kept = end - line;
        if (kept == BlockSize) {
            if (!skippingLongLine) {
                ++sums.lines;
                ++sums.unreadable;
                ends.lineUnread();
            }
            skippingLongLine = true;
            // A CR that ends the block may end the long line: it stays, to be read with the
            // byte after it.
            const qint64 cr = data[BlockSize - 1] == '\r';
            if (cr)
                data[0] = '\r';
            kept = cr;
            base += BlockSize - cr;
        } else {
            base += line - data;
            if (kept > 0 && line != data)
                std::memmove(data, line, static_cast<size_t>(kept));
        }
        ends.blockRead();
    }
    // A last line without its line end may have been torn by a crash while it was being
    // appended (the call is then still in "recording.txt", for the next start to finish);
    // torn, it counts for nothing.
    if (kept > 0 && data[kept - 1] == '\r') {
        // A CR alone ends the file's last line.
        if (!skippingLongLine) {
            sums.add(data, kept - 1);
            ends.lineRead(data, kept - 1);
        }
        ends.lineEnded(base + kept);
    } else if (kept > 0 && !skippingLongLine) {
        if (isWholeLastLine(QByteArrayView(data, kept))) {
            sums.add(data, kept);
            ends.lineRead(data, kept);
        } else {
            ++sums.lines;
            ++sums.unreadable;
            ends.lineUnread();
        }
    }
    ends.endOfFile(base + kept);
    *result = sums.result();
    result->bytes = base + kept;
    result->openLastLine = kept > 0 && data[kept - 1] != '\r';
    return IoResult::success();
}

} // namespace dialtaly::blockreader
