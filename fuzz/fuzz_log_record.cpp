// SPDX-License-Identifier: GPL-3.0-or-later
#include "FuzzTargets.h"

#include "LogLines.h"
#include "common/Regional.h"
#include "log/LogRecord.h"

#include <QLocale>

#include <cstring>
#include <vector>

namespace {

// Takes fixed-size numbers from the front of the input and hands out the rest as text.
class Bytes {
public:
    Bytes(const uint8_t* data, size_t size) : m_data(data), m_size(size) {}

    quint64 number()
    {
        quint64 value = 0;
        const size_t take = m_size < sizeof value ? m_size : sizeof value;
        std::memcpy(&value, m_data, take);
        m_data += take;
        m_size -= take;
        return value;
    }
    // Up to the next 0 byte (dropped), or the rest.
    QString text()
    {
        const auto* stop = static_cast<const uint8_t*>(std::memchr(m_data, 0, m_size));
        const size_t length = stop ? static_cast<size_t>(stop - m_data) : m_size;
        const QString result = QString::fromUtf8(reinterpret_cast<const char*>(m_data),
                                                 static_cast<qsizetype>(length));
        const size_t used = stop ? length + 1 : length;
        m_data += used;
        m_size -= used;
        return result;
    }

private:
    const uint8_t* m_data;
    size_t m_size;
};

bool same(const std::optional<dialtaly::ParsedLogRecord>& a,
          const std::optional<dialtaly::ParsedLogRecord>& b)
{
    if (!a || !b)
        return !a && !b;
    return a->cost == b->cost && a->seconds == b->seconds && a->year == b->year;
}

// Locales whose currency texts differ in every way the reader must cope with: symbol or code
// before or after, decimal comma, grouping by ".", blank, apostrophe or in twos, no-break
// spaces, native digits and marks.
const dialtaly::Regional& writerLocale(quint64 choice)
{
    static const std::vector<dialtaly::Regional> regionals = [] {
        std::vector<dialtaly::Regional> all;
        for (const char* name : {"en_GB", "en_US", "de_DE", "de_CH", "fr_FR", "hi_IN", "ja_JP",
                                 "ar_EG", "fa_IR", "bn_BD", "pt_BR", "ff_Adlm_GN"})
            all.emplace_back(QLocale(QString::fromLatin1(name)));
        return all;
    }();
    return regionals[choice % regionals.size()];
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    using namespace dialtaly;
    const QByteArrayView raw(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));

    // Any line: the file's reading agrees with the reading of the text the viewer shows for
    // it (UTF-8, or Windows-1252 where it is not valid UTF-8), and what they read is a call's
    // cost and duration.
    const std::optional<ParsedLogRecord> fromBytes = parseLogRecordUtf8(raw);
    const std::optional<ParsedLogRecord> fromText = ParseLogRecord(logLineText(raw));
    if (!same(fromBytes, fromText))
        __builtin_trap();
    for (const auto& record : {fromBytes, fromText})
        if (record && (!(record->cost >= 0) || record->seconds < 0))
            __builtin_trap();

    // A line the writer makes in any of the locales reads back to its cost and duration,
    // whatever the date text holds.
    Bytes in(data, size);
    const quint64 pence = in.number() % 1000000000000000ull; // up to 15 digits
    const quint64 parts = in.number();
    const quint64 hours = (parts >> 12) % 1000000000ull;
    const quint64 minutes = (parts >> 6) % 60;
    const quint64 seconds = parts % 60;
    const quint64 choice = in.number();
    const Regional& regional = writerLocale(choice);
    const double pounds = static_cast<double>(pence) / 100;
    const qint64 total = static_cast<qint64>(hours * 3600 + minutes * 60 + seconds);
    const LogFields fields = test::LogLine(regional)
                                 .cost(pounds)
                                 .start(QTime(static_cast<int>((choice >> 8) % 24),
                                              static_cast<int>((choice >> 16) % 60)))
                                 .date(in.text())
                                 .duration(total)
                                 .fields();
    const QString line = LogRecord(fields);
    for (const auto& record : {ParseLogRecord(line), parseLogRecordUtf8(logRecordBytes(fields))})
        if (!record || record->cost != pounds || record->seconds != total)
            __builtin_trap();
    return 0;
}
