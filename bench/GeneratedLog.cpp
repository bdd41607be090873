// SPDX-License-Identifier: GPL-3.0-or-later
#include "GeneratedLog.h"

#include "LogLines.h"

#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <cstring>
#include <map>

namespace dialtaly::bench {

// Makes repeatable call logs for benchmarks and counts the lines of a file. A requested size
// becomes a file name in one shared temporary folder, and the log is generated only if that size
// has no remembered path yet. The folder and the remembered paths are function-local statics, so
// they last until the process exits, when the folder is removed.
QTemporaryDir& tempDir()
{
    static QTemporaryDir dir;
    return dir;
}

void writeLog(const QString& path, qint64 lines, quint32 seed,
              const std::function<QDate(QRandomGenerator&)>& day)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        qFatal("cannot write %s", qPrintable(path));
    QRandomGenerator random(seed);
    QByteArray block;
    for (qint64 i = 0; i < lines; ++i) {
        // The upper bound is exclusive: 5 to 2499 gives costs of 0.05 to 24.99.
        const double cost = random.bounded(5, 2500) / 100.0;
        const QDate date = day(random);
        const int seconds = random.bounded(10, 4 * 3600);
        block += test::LogLine()
                     .cost(cost)
                     .start(QTime(random.bounded(24), random.bounded(60)))
                     .date(date)
                     .duration(seconds)
                     .bytes();
        // Writes in blocks of just over 1 MiB, so memory stays bounded however many lines are
        // asked for.
        if (block.size() > (1 << 20)) {
            file.write(block);
            block.clear();
        }
    }
    // The remainder that never reached the threshold; a small log is written entirely here.
    file.write(block);
}

QString logOfLines(qint64 lines)
{
    static std::map<qint64, QString> made;
    if (const auto found = made.find(lines); found != made.end())
        return found->second;
    const QString path = tempDir().filePath(QStringLiteral("log-%1").arg(lines));
    // Days run from Today back to 3649 days before it.
    writeLog(path, lines, 1997,
             [](QRandomGenerator& random) { return Today.addDays(-random.bounded(3650)); });
    made[lines] = path;
    return path;
}

qint64 countLines(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Unbuffered))
        return -1;
    constexpr qint64 BlockSize = 256 << 10;
    QByteArray buffer(BlockSize, Qt::Uninitialized); // as the month figures have it
    qint64 lines = 0;
    qint64 got;
    while ((got = file.read(buffer.data(), BlockSize)) > 0) {
        const char* p = buffer.constData();
        const char* const end = p + got;
        // Resumes just past each newline; a final line without one is not counted.
        while ((p = static_cast<const char*>(std::memchr(p, '\n', static_cast<size_t>(end - p))))) {
            ++lines;
            ++p;
        }
    }
    return lines;
}

} // namespace dialtaly::bench
