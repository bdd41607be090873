// SPDX-License-Identifier: GPL-3.0-or-later
// A call's data use as the byte files hold it, one line a call: the bytes received and sent,
// each part's start (local time with its offset from UTC, so that it reads the same in any
// time zone) and bytes, and last the call's log line in quotes, which ties the figures to
// their call. The closing quote keeps such a line from ever reading as a log line.
//   "DialtalyBytes.<month>"  beside each access log: the log line's byte offset in its log,
//                            then the call's data use, for every recorded call that has one;
//   "waiting-bytes.txt"      the data use of each call not yet in a log (the running call, a
//                            stopped one, a kept one), without an offset.
#pragma once

#include "tariff/DataUse.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <optional>

namespace dialtaly {

inline const QString WaitingBytesFileName = QStringLiteral("waiting-bytes.txt");

// "DialtalyBytes." + month number 1..12.
QString ByteFileName(int month);
// The byte file beside a month's log, in the same folder; empty for a path that names no
// month's log.
QString byteFilePathFor(const QString& logPath);

// Its data use and the log line it belongs to (without its line end), no line end.
QByteArray dataUseText(const DataUse& use, QByteArrayView record);
// A byte file's line: the offset, the data use and the record, then CR LF.
QByteArray byteFileLine(qint64 logOffset, const DataUse& use, QByteArrayView record);

struct DataUseEntry {
    qint64 logOffset = -1; // none in the waiting file
    DataUse use;
    QByteArray record;
};

// A line of either file, its line end already gone. Nothing for a line that is not whole and
// sound: numbers that are not plain digits or overflow, parts out of time order or whose bytes
// do not add up to the call's, an empty record, a missing quote.
std::optional<DataUseEntry> parseDataUseText(QByteArrayView line, bool withOffset);
// The same without a copy of the record, which *record is given in line instead.
std::optional<DataUseEntry> parseDataUseText(QByteArrayView line, bool withOffset,
                                             QByteArrayView* record);

// The parts of a data use as a line holds them, between the bytes sent and the record (parts
// joined by blanks), into use, whose received and sent are set: false unless they are whole,
// in time order and add up to its total.
bool readDataParts(QByteArrayView text, DataUse* use);

} // namespace dialtaly
