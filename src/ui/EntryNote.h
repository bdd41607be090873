// SPDX-License-Identifier: GPL-3.0-or-later
// Why an entry was refused, said beside its box: a small note over the dialog just under
// the box, or above it, or at its side, wherever it covers no other box or button (rows of
// boxes close together leave it the nearest gap in line with the box), shown until the box
// is edited or the entries are checked again.
#pragma once

#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QString>

namespace dialtaly {

class EntryNote : public QLabel {
    Q_OBJECT

public:
    enum class Side { Below, Above };

    // The note lies over the whole dialog, whatever frame the box is in. Clicks go through
    // it to what it covers.
    explicit EntryNote(QWidget* dialog);

    // Shows reason beside box, and puts the focus in the box with what was typed selected.
    // The side is where the note goes when it fits there; otherwise the other one.
    void showFor(QLineEdit* box, const QString& reason, Side side = Side::Below);
    // Hides the note; nothing when it is hidden.
    void dismiss();

    // The box the note speaks of; nullptr while it is hidden.
    QLineEdit* box() const { return isHidden() ? nullptr : m_box.data(); }
    // Whether the note speaks of a box, shown or hidden for a while by a help panel.
    bool refusing() const { return !m_box.isNull(); }

private:
    // The note's size within width: one line where it fits, else wrapped to width.
    QSize sizeWithin(int width, bool* wrapped);

    QPointer<QLineEdit> m_box;
    QString m_boxDescription; // the box's own, given back when the note goes
    QMetaObject::Connection m_edited;
};

} // namespace dialtaly
