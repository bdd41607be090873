// SPDX-License-Identifier: GPL-3.0-or-later
#include "Mnemonics.h"

#include <QAction>
#include <QMenu>
#include <QSet>

namespace dialtaly {

namespace {

// Keeps each item's plain caption in a property of the action, because its text carries the
// mnemonic marks. setCaption stores the caption and hands over to giveMnemonics, which gathers a
// menu's captions, has withMnemonics mark them together and writes the results back by index. Each
// round starts from the stored captions, so marks do not pile up: marking "&Save" again would give
// "&&&Save".
const char* const CaptionProperty = "dialtalyCaption";

bool canBeMnemonic(QChar c)
{
    return c.isLetterOrNumber();
}

QString captionOf(const QAction* item)
{
    const QVariant stored = item->property(CaptionProperty);
    return stored.isValid() ? stored.toString() : item->text();
}

} // namespace

// Earlier captions choose first, ignoring case: "Save" and "Save as" become "&Save" and "Save
// &as". A caption whose letters and digits are all taken stays unmarked.
QStringList withMnemonics(const QStringList& captions)
{
    QSet<QChar> taken;
    QStringList result;
    for (const QString& caption : captions) {
        qsizetype chosen = -1;
        // Word starts first, then any letter or digit.
        for (int pass = 0; pass < 2 && chosen < 0; ++pass) {
            for (qsizetype i = 0; i < caption.size(); ++i) {
                const QChar c = caption[i];
                const bool wordStart = i == 0 || !caption[i - 1].isLetterOrNumber();
                if (canBeMnemonic(c) && (pass == 1 || wordStart) && !taken.contains(c.toLower())) {
                    chosen = i;
                    break;
                }
            }
        }
        QString marked;
        for (qsizetype i = 0; i < caption.size(); ++i) {
            if (i == chosen)
                marked += QLatin1Char('&');
            marked += caption[i];
            // A literal ampersand is doubled, so "R&D" becomes "&R&&D".
            if (caption[i] == QLatin1Char('&'))
                marked += QLatin1Char('&');
        }
        if (chosen >= 0)
            taken.insert(caption[chosen].toLower());
        result.append(marked);
    }
    return result;
}

QString shownText(const QString& caption)
{
    QString shown;
    for (qsizetype i = 0; i < caption.size(); ++i) {
        // A lone "&" at the very end marks nothing and is kept.
        if (caption[i] == QLatin1Char('&') && i + 1 < caption.size())
            ++i;
        shown += caption[i];
    }
    return shown;
}

void setCaption(QAction* item, const QString& caption)
{
    item->setProperty(CaptionProperty, caption);
    item->setText(caption);
    // The nearest menu up the parent chain is marked again; without one, the raw caption stays as
    // the text.
    for (QObject* parent = item->parent(); parent; parent = parent->parent())
        if (auto* menu = qobject_cast<QMenu*>(parent)) {
            giveMnemonics(menu);
            return;
        }
}

void giveMnemonics(QMenu* menu)
{
    QList<QAction*> items;
    QStringList captions;
    for (QAction* item : menu->actions()) {
        // Submenu entries are passed over, so their letters are not reserved here.
        if (item->isSeparator() || item->menu())
            continue;
        if (!item->property(CaptionProperty).isValid())
            item->setProperty(CaptionProperty, item->text());
        items.append(item);
        captions.append(captionOf(item));
    }
    const QStringList marked = withMnemonics(captions);
    for (qsizetype n = 0; n < items.size(); ++n)
        items[n]->setText(marked[n]);
}

} // namespace dialtaly
