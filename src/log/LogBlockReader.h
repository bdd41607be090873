// The one reading of a log file, for the month figures and the viewer: the file is read once
// in large blocks, every line is summed (LogSums), and where each line ends is handed to a
// sink, which the month figures leave empty and the viewer's index keeps. Internal to
// src/log: sumLogFile (MonthSummary.cpp) and LogIndex (LogIndex.cpp) are its two users.
#pragma once

#include "LogRecord.h"
#include "MonthSummary.h"
#include "UsualLogLine.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QFile>

#include <cstring>
#include <limits>
#include <optional>

namespace dialtaly::blockreader {

constexpr qint64 BlockSize = 256 << 10;

inline qint64 saturatedSum(qint64 a, qint64 b)
{
    constexpr qint64 largest = std::numeric_limits<qint64>::max();
    return b > largest - a ? largest : a + b;
}

// The sums kept in locals while the file is read, so that they need not be stored after
// every line (a line's bytes might alias them as far as the compiler knows). The usual
// lines are added up exactly, their costs in hundredths; they are too small to overflow
// their sums short of some 10^13 lines.
struct Sums {
    int year = 0; // 0: every year
    quint32 yearText = 0;
    qint64 usualHundredths = 0;
    qint64 usualSeconds = 0;
    double otherTel = 0;
    qint64 otherSeconds = 0;
    qint64 lines = 0;
    qint64 unreadable = 0;
    qint64 otherYears = 0;

    bool counts(int lineYear)
    {
        const bool counted = year == 0 || lineYear == 0 || lineYear == year;
        otherYears += !counted;
        return counted;
    }

    void add(const char* data, qsizetype size)
    {
        ++lines;
        usual::Reading reading;
        if (usual::readLine(data, size, &reading)) {
            // Without a branch: lines of several years may alternate.
            const bool counted = year == 0 || reading.yearText == yearText;
            otherYears += !counted;
            const qint64 keep = -static_cast<qint64>(counted);
            usualHundredths += reading.hundredths & keep;
            usualSeconds += reading.seconds & keep;
        } else if (const std::optional<ParsedLogRecord> record =
                       ParseLogRecordUtf8(QByteArrayView(data, size))) {
            if (counts(record->year)) {
                otherTel += record->cost;
                otherSeconds = saturatedSum(otherSeconds, record->seconds);
            }
        } else {
            ++unreadable;
        }
    }

    LogSums result() const
    {
        LogSums sums;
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
    void lineEnded(qint64 /*fileOffset*/) {}
    void blockRead() {}
    void endOfFile(qint64 /*fileSize*/) {}
};

// Reads the open file from its start to its end. The sink hears the file offset just past
// each line's '\n' (lineEnded), once after each block (blockRead), and the number of bytes
// read when the file ends (endOfFile), after which a last line without its line end may
// still be there. A last line without its line end that is not whole (isWholeLastLine)
// counts as unreadable. With a year, only the calls whose date carries that year (or none)
// are added.
template <typename LineEnds>
IoResult readLogFile(QFile& file, int year, LineEnds& ends, LogSums* result)
{
    *result = LogSums{};
    // One buffer for the whole file: the unfinished line of a block moves to the front and
    // the next block is read in after it. A "line" longer than a block is not a call; it is
    // counted once and skipped, though its end is still reported.
    QByteArray buffer(BlockSize, Qt::Uninitialized);
    char* const data = buffer.data();
    Sums sums;
    sums.year = year;
    sums.yearText = usual::yearText(year);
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
        // for a search to end, so the processor can work on several lines at once.
        qsizetype lastLength = -1;
        for (;;) {
            const char* newline;
            if (lastLength >= 0 && end - line > lastLength && line[lastLength] == '\n' &&
                !std::memchr(line, '\n', static_cast<size_t>(lastLength)))
                newline = line + lastLength;
            else
                newline = static_cast<const char*>(
                    std::memchr(line, '\n', static_cast<size_t>(end - line)));
            if (!newline)
                break;
            lastLength = newline - line;
            if (skippingLongLine)
                skippingLongLine = false;
            else
                sums.add(line, newline - line);
            line = newline + 1;
            ends.lineEnded(base + (line - data));
        }
        kept = end - line;
        if (kept == BlockSize) {
            if (!skippingLongLine) {
                ++sums.lines;
                ++sums.unreadable;
            }
            skippingLongLine = true;
            kept = 0;
            base += BlockSize;
        } else {
            base += line - data;
            if (kept > 0 && line != data)
                std::memmove(data, line, static_cast<size_t>(kept));
        }
        ends.blockRead();
    }
    // A last line without its line end may have been torn by a crash while it was being
    // appended (the call is then still in "autosave.txt", for the next start); torn, it
    // counts for nothing.
    if (kept > 0 && !skippingLongLine) {
        if (isWholeLastLine(QByteArrayView(data, kept))) {
            sums.add(data, kept);
        } else {
            ++sums.lines;
            ++sums.unreadable;
        }
    }
    ends.endOfFile(base + kept);
    *result = sums.result();
    return IoResult::success();
}

} // namespace dialtaly::blockreader
