// SPDX-License-Identifier: GPL-3.0-or-later
#include "FuzzTargets.h"

#include "log/DataUseText.h"
#include "log/LogDataUse.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace {

using namespace dialtaly;

bool writeFile(const QString& path, const QByteArray& contents)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(contents) == contents.size();
}

// What a sound entry must be, and that it reads back the same once written again.
void checkEntry(const DataUseEntry& entry, bool withOffset)
{
    quint64 sum = 0;
    for (size_t i = 0; i < entry.use.parts.size(); ++i) {
        if (entry.use.parts[i].bytes > entry.use.total() - sum)
            __builtin_trap();
        sum += entry.use.parts[i].bytes;
        if (i > 0 && !(entry.use.parts[i - 1].start < entry.use.parts[i].start))
            __builtin_trap();
    }
    if (entry.use.parts.empty() || sum != entry.use.total() || entry.record.isEmpty() ||
        entry.use.received > entry.use.total())
        __builtin_trap();
    const QByteArray again = withOffset
                                 ? byteFileLine(entry.logOffset, entry.use, entry.record).chopped(2)
                                 : dataUseText(entry.use, entry.record);
    const std::optional<DataUseEntry> reread = parseDataUseText(again, withOffset);
    if (!reread || !(reread->use == entry.use) || reread->record != entry.record ||
        reread->logOffset != entry.logOffset)
        __builtin_trap();
}

} // namespace

// A line of a byte file or of waiting-bytes.txt, read by the general parser, and as a byte file
// of one line beside a log of its record by the month's reading: both agree.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArrayView line(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    std::optional<DataUseEntry> withOffset;
    for (const bool offset : {true, false}) {
        const std::optional<DataUseEntry> entry = parseDataUseText(line, offset);
        QByteArrayView record;
        const std::optional<DataUseEntry> inPlace = parseDataUseText(line, offset, &record);
        if (entry.has_value() != inPlace.has_value())
            __builtin_trap();
        if (!entry)
            continue;
        if (!(inPlace->use == entry->use) || record != entry->record ||
            inPlace->logOffset != entry->logOffset)
            __builtin_trap();
        checkEntry(*entry, offset);
        if (offset)
            withOffset = entry;
    }
    // The parts alone, as a call's parts are read when asked for.
    DataUse use;
    use.received = size;
    if (readDataParts(line, &use)) {
        quint64 sum = 0;
        for (const DataPart& part : use.parts)
            sum += part.bytes;
        if (use.parts.empty() || sum != use.total())
            __builtin_trap();
    }

    // The record is what stands between the last two quotes; a line holding a line end is
    // not one line of a file.
    if (line.size() < 3 || line.back() != '"' || line.contains('\n') || line.contains('\r'))
        return 0;
    const qsizetype open = line.first(line.size() - 1).lastIndexOf('"');
    if (open < 0 || open + 2 >= line.size())
        return 0;
    const QByteArrayView recordText = line.sliced(open + 1, line.size() - open - 2);
    QTemporaryDir dir;
    const QString logPath = QDir(dir.path()).filePath(QStringLiteral("DialtalyLog.3"));
    if (!writeFile(logPath, recordText.toByteArray() + "\r\n") ||
        !writeFile(byteFilePathFor(logPath), line.toByteArray() + "\r\n"))
        return 0;
    LogDataUse read;
    LogSums sums;
    if (!readLogDataUse(logPath, &read, &sums).ok())
        return 0;
    const std::optional<DataUse> joined = read.forLine(0);
    if (read.calls.size() > 1 || read.unmatched < 0 || read.badLines > 1)
        __builtin_trap();
    // A figure joined is the one the general parser reads, of the call's record (at its offset
    // or, where the offset names no line, by the record alone); a sound one is always joined.
    if (joined &&
        (!withOffset || !(*joined == withOffset->use) || withOffset->record != recordText))
        __builtin_trap();
    if (withOffset && withOffset->record == recordText && sums.lines == 1 && sums.unreadable == 0 &&
        !joined)
        __builtin_trap();
    return 0;
}
