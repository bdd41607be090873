// SPDX-License-Identifier: GPL-3.0-or-later
#include "WaitingBytes.h"

#include <QFile>
#include <QFileInfo>

#include <algorithm>

namespace dialtaly {

namespace {

// A call of the longest length has some 1,500 parts of 36 bytes; a few such calls fit.
constexpr qint64 ReadLimit = 1 << 20;

} // namespace

// The list is emptied before the file is opened, so a second load replaces the entries rather than
// adding to them, and a failed open leaves none.
void WaitingBytes::load()
{
    m_entries.clear();
    m_savedLine.clear();
    QFile file;
    bool notOwn = false;
    if (!openOwnForReading(m_dir.filePath(WaitingBytesFileName), file, &notOwn).ok())
        return;
    const QByteArray contents = file.read(ReadLimit);
    for (QByteArray line : contents.split('\n')) {
        // write() ends its lines with "\r\n"; the split takes the "\n" and the "\r" has to go
        // before parsing.
        if (line.endsWith('\r'))
            line.chop(1);
        // Loaded entries are not running, so keepRunning() and callEnded(), which erase only
        // running ones, leave them alone.
        if (const std::optional<DataUseEntry> entry = parseDataUseText(line, false))
            m_entries.push_back({entry->record, entry->use, false});
    }
}

IoResult WaitingBytes::write()
{
    const QString path = m_dir.filePath(WaitingBytesFileName);
    if (m_entries.empty()) {
        // Only a file of its own is removed; a link there is left alone.
        const QFileInfo info(path);
        return info.isFile() && !info.isSymLink() ? removeFile(path) : IoResult::success();
    }
    QByteArray contents;
    // List order is file order, so after a reload the backward searches of find() and drop() still
    // meet the newest entry first.
    for (const Entry& entry : m_entries)
        contents += dataUseText(entry.use, entry.line) + "\r\n";
    return writeOwnFileWhole(path, contents);
}

// With A saved and A and B running, a new line C drops B and leaves A and C, so at most two
// entries run at once.
IoResult WaitingBytes::keepRunning(QByteArrayView line, const DataUse& use)
{
    // Of the running call, only the line an autosave holds now stays beside the new one.
    m_entries.erase(std::remove_if(m_entries.begin(), m_entries.end(),
                                   [&](const Entry& entry) {
                                       // A running entry with the new line's own text goes too,
                                       // even if saved, as the one added below replaces it.
                                       return entry.running &&
                                              (entry.line != m_savedLine || entry.line == line);
                                   }),
                    m_entries.end());
    m_entries.push_back({line.toByteArray(), use, true});
    return write();
}

IoResult WaitingBytes::callEnded(bool kept)
{
    const auto last = std::find_if(m_entries.rbegin(), m_entries.rend(),
                                   [](const Entry& entry) { return entry.running; });
    // A null array means that no line is kept, and then every running entry is erased below.
    const QByteArray keptLine = kept && last != m_entries.rend() ? last->line : QByteArray();
    const size_t before = m_entries.size();
    m_entries.erase(std::remove_if(m_entries.begin(), m_entries.end(),
                                   [&](const Entry& entry) {
                                       return entry.running &&
                                              (keptLine.isNull() || entry.line != keptLine);
                                   }),
                    m_entries.end());
    // An entry still marked as running would be erased by the next call's keepRunning().
    for (Entry& entry : m_entries)
        entry.running = false;
    m_savedLine.clear();
    // The running mark is not written to the file, so only a change in the number of entries calls
    // for a write.
    return m_entries.size() == before ? IoResult::success() : write();
}

// The search runs from the back: where an older entry has the same line, the newest one's figures
// are given.
std::optional<DataUse> WaitingBytes::find(QByteArrayView line) const
{
    const auto found = std::find_if(m_entries.rbegin(), m_entries.rend(),
                                    [&](const Entry& entry) { return entry.line == line; });
    if (found == m_entries.rend())
        return std::nullopt;
    return found->use;
}

IoResult WaitingBytes::drop(QByteArrayView line)
{
    const auto found = std::find_if(m_entries.rbegin(), m_entries.rend(),
                                    [&](const Entry& entry) { return entry.line == line; });
    if (found == m_entries.rend())
        return IoResult::success();
    // The base of a reverse iterator lies one past its element, so it is stepped on once to erase
    // the element found and not its neighbour.
    m_entries.erase(std::next(found).base());
    return write();
}

IoResult WaitingBytes::keepOnly(const std::vector<QByteArray>& lines)
{
    const size_t before = m_entries.size();
    m_entries.erase(std::remove_if(m_entries.begin(), m_entries.end(),
                                   [&](const Entry& entry) {
                                       return std::find(lines.begin(), lines.end(), entry.line) ==
                                              lines.end();
                                   }),
                    m_entries.end());
    // An empty list goes on to write() even when nothing was erased, which removes a file that
    // gave no entries.
    if (m_entries.size() == before && !m_entries.empty())
        return IoResult::success();
    return write();
}

} // namespace dialtaly
