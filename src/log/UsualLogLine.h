// SPDX-License-Identifier: GPL-3.0-or-later
// A quick reading of the usual log line as the file holds it (UTF-8), for the month
// figures, which read every line of a file that only grows. The usual line has a cost of
// "d.dd" to "ddd.dd" right after a one- or two-byte currency symbol, blanks after it to the
// end of the cost field, the start time's colon where it belongs, a four-digit year last in
// the date field, and ends in " hh:mm:ss" before an optional CR. For such a line it gives
// exactly what the general reading gives; for any other it gives false, and the general
// reading must run.
// It tests and reads eight bytes at a time, so that costs of varying length cost no
// mispredicted branches.
#pragma once

#include <QtEndian>
#include <QtGlobal>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace dialtaly::usual {

struct Reading {
    qint64 hundredths = 0;
    qint64 seconds = 0;
    quint32 yearText = 0;    // the year's four digits as they stand, first in the lowest byte
    qsizetype timeStart = 0; // where the start time's "hh:mm" begins
};

// The four digits of a year as a line holds them, to compare with Reading::yearText.
constexpr quint32 yearText(int year)
{
    return static_cast<quint32>('0' + year / 1000 % 10) |
           static_cast<quint32>('0' + year / 100 % 10) << 8 |
           static_cast<quint32>('0' + year / 10 % 10) << 16 |
           static_cast<quint32>('0' + year % 10) << 24;
}

constexpr int yearOf(quint32 text)
{
    return static_cast<int>((text & 0xFF) - '0') * 1000 +
           static_cast<int>((text >> 8 & 0xFF) - '0') * 100 +
           static_cast<int>((text >> 16 & 0xFF) - '0') * 10 + static_cast<int>((text >> 24) - '0');
}

// First bytes that cannot start the usual line: digits and the colon, which would belong to
// the cost or the time, a minus sign, which makes the line no call, and the lead bytes of
// two-byte characters that include the Arabic and N'Ko digits (D9, DB, DF).
constexpr bool refusedFirstByte(unsigned char byte)
{
    return (byte >= '0' && byte <= ':') || byte == '-' || byte == 0xD9 || byte == 0xDB ||
           byte == 0xDF;
}

struct FirstBytes {
    bool refused[256] = {};
    constexpr FirstBytes()
    {
        for (int byte = 0; byte < 256; ++byte)
            refused[byte] = refusedFirstByte(static_cast<unsigned char>(byte));
    }
};
inline constexpr FirstBytes firstBytes;

constexpr quint64 everyByte(unsigned char byte)
{
    return 0x0101010101010101ull * byte;
}

// The high bit of every byte of x that is not an ASCII digit.
inline quint64 nonDigits(quint64 x)
{
    const quint64 v = x ^ everyByte('0'); // a digit becomes 0..9
    return (((v & everyByte(0x7F)) + everyByte(0x76)) | v) & everyByte(0x80);
}

inline bool readLine(const char* data, qsizetype size, Reading* reading)
{
    constexpr int CostWidth = 8;
    // The usual line has 53 characters; shorter ones are not worth the quick way.
    if (size < 48)
        return false;
    size -= data[size - 1] == '\r';

    // Cost: a symbol that is no digit, "ddd.dd" with one to three whole digits, then blanks
    // to the end of the field, where the start time's "hh:" stands.
    const qsizetype begin = 1 + ((static_cast<unsigned char>(data[1]) & 0xC0u) == 0x80u);
    if (firstBytes.refused[static_cast<unsigned char>(data[0])])
        return false;
    const quint64 cost = qFromLittleEndian<quint64>(data + begin);
    const quint64 costStops = nonDigits(cost);
    const unsigned whole =
        static_cast<unsigned>(qCountTrailingZeroBits(costStops | (1ull << 63))) / 8;
    if (whole - 1 > 2 || begin + whole + 3 > CostWidth || ((cost >> (8 * whole)) & 0xFF) != '.' ||
        ((costStops >> (8 * whole)) & 0x80808080u) != 0x80000080u)
        return false;
    // The field's last CostWidth - 1 bytes after the symbol's first one: blanks after the
    // number (the bytes from whole + 3 on).
    const quint64 padding = (0x00FFFFFFFFFFFFFFull >> (8 * (whole + 3))) << (8 * (whole + 3));
    const qsizetype timeStart = begin + CostWidth - 1;
    const auto digit = [data](qsizetype i) { return static_cast<unsigned>(data[i] - '0') <= 9; };
    if ((cost & padding) != (everyByte(' ') & padding) || !digit(timeStart) ||
        !digit(timeStart + 1) || data[timeStart + 2] != ':')
        return false;

    // Duration: " hh:mm:ss".
    const quint64 duration = qFromLittleEndian<quint64>(data + size - 8);
    constexpr quint64 ColonBytes = (0xFFull << 16) | (0xFFull << 40);
    if (data[size - 9] != ' ' || nonDigits(duration) != (everyByte(0x80) & ColonBytes) ||
        (duration & ColonBytes) != (everyByte(':') & ColonBytes))
        return false;

        // Year: the four digits before the blanks that end the date field, found within the 16
        // bytes before the duration's blank without a loop or a branch: the high bits of the
        // non-blank bytes are gathered into one 16-bit mask (far bytes low, near bytes high).
#if defined(__SSE2__)
    const __m128i sixteen = _mm_loadu_si128(reinterpret_cast<const __m128i*>(data + size - 25));
    const unsigned stops =
        (~static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(sixteen, _mm_set1_epi8(' ')))) &
         0xFFFFu) |
        1;
#else
    const auto nonBlanks = [](quint64 v) {
        v ^= everyByte(' ');
        const quint64 stops = (((v & everyByte(0x7F)) + everyByte(0x7F)) | v) & everyByte(0x80);
        return static_cast<unsigned>(((stops >> 7) * 0x0102040810204080ull) >> 56);
    };
    const unsigned stops = (nonBlanks(qFromLittleEndian<quint64>(data + size - 17)) << 8) |
                           nonBlanks(qFromLittleEndian<quint64>(data + size - 25)) | 1;
#endif
    const qsizetype last = size - 25 + (31 - qCountLeadingZeroBits(stops));
    const quint32 year = qFromLittleEndian<quint32>(data + last - 3);
    if (data[last - 4] != ' ' || (nonDigits(year) & 0x80808080u) != 0 || last - 4 <= timeStart + 2)
        return false;

    // The cost's digits moved up to "ddd.dd" (zero bytes before a shorter one), the point
    // taken out, and the five read at once.
    const quint64 aligned = (cost << (8 * (3 - whole))) & 0x00000F0F000F0F0Full;
    quint64 v = ((aligned & 0x0F0F0Full) | ((aligned >> 8) & 0x0F0F000000ull)) << 24;
    v = (v * 10 + (v >> 8)) & 0x00FF00FF00FF00FFull;   // pairs of digits
    v = (v * 100 + (v >> 16)) & 0x0000FFFF0000FFFFull; // fours
    reading->hundredths = static_cast<qint64>((v * 10000 + (v >> 32)) & 0xFFFFFFFFull);

    const quint64 d = duration & 0x0F0F000F0F000F0Full;
    const quint64 pairs = d * 10 + (d >> 8); // hours in byte 0, minutes in 3, seconds in 6
    reading->yearText = year;
    reading->timeStart = timeStart;
    reading->seconds = static_cast<qint64>(pairs & 0xFF) * 3600 +
                       static_cast<qint64>((pairs >> 24) & 0xFF) * 60 +
                       static_cast<qint64>((pairs >> 48) & 0xFF);
    return true;
}

} // namespace dialtaly::usual
