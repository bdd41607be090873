// SPDX-License-Identifier: GPL-3.0-or-later
#include "EntryNote.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPalette>
#include <QToolTip>

#include <algorithm>
#include <optional>
#include <vector>

namespace dialtaly {

namespace {
// Pixels between the note and the box, and kept clear along the dialog's edges.
constexpr int Gap = 2;
constexpr int EdgeMargin = 4;
} // namespace

EntryNote::EntryNote(QWidget* dialog) : QLabel(dialog)
{
    setObjectName(QStringLiteral("EntryNote"));
    setTextFormat(Qt::PlainText);
    setFrameStyle(QFrame::Box | QFrame::Plain);
    setMargin(2);
    // The colours of a tooltip, which this is in all but staying put.
    const QPalette tip = QToolTip::palette();
    QPalette colours = palette();
    colours.setColor(QPalette::Window, tip.color(QPalette::ToolTipBase));
    colours.setColor(QPalette::WindowText, tip.color(QPalette::ToolTipText));
    setPalette(colours);
    setAutoFillBackground(true);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    hide();
}

namespace {

// What a user types into or presses: a note lies over none of these but its own box.
QList<QRect> controlsBesides(const QWidget* dialog, const QWidget* box, const QWidget* note)
{
    QList<QRect> placed;
    for (const QWidget* child : dialog->findChildren<QWidget*>()) {
        const bool control = qobject_cast<const QLineEdit*>(child) ||
                             qobject_cast<const QComboBox*>(child) ||
                             qobject_cast<const QAbstractButton*>(child) ||
                             qobject_cast<const QAbstractSpinBox*>(child);
        if (!control || child == box || child == note || !child->isVisibleTo(dialog))
            continue;
        placed << QRect(child->mapTo(dialog, QPoint(0, 0)), child->size());
    }
    return placed;
}

} // namespace

QSize EntryNote::sizeWithin(int width, bool* wrapped)
{
    setWordWrap(false);
    const QSize line = sizeHint();
    *wrapped = line.width() > width;
    if (!*wrapped)
        return line;
    setWordWrap(true);
    return QSize(width, heightForWidth(width));
}

void EntryNote::showFor(QLineEdit* box, const QString& reason, Side side)
{
    dismiss();
    QWidget* dialog = parentWidget();
    setText(reason);

    struct Place {
        QRect area;
        bool wrapped;
    };
    const QRect inside = dialog->rect();
    const QRect area(box->mapTo(dialog, QPoint(0, 0)), box->size());
    const QList<QRect> controls = controlsBesides(dialog, box, this);
    const auto clear = [&](const QRect& place) {
        if (!inside.contains(place))
            return false;
        for (const QRect& control : controls)
            if (control.intersects(place))
                return false;
        return true;
    };

    // Above or below: one line where the dialog is wide enough, else wrapped to its width.
    bool acrossWrapped = false;
    const QSize across = sizeWithin(std::max(dialog->width() - 2 * EdgeMargin, 1), &acrossWrapped);
    const int x = std::clamp(area.left(), EdgeMargin,
                             std::max(EdgeMargin, dialog->width() - EdgeMargin - across.width()));
    const Place below{QRect(QPoint(x, area.bottom() + 1 + Gap), across), acrossWrapped};
    const Place above{QRect(QPoint(x, area.top() - Gap - across.height()), across), acrossWrapped};
    // Beside the box where the rows lie too close for a note between them, wrapped to the room
    // there when that leaves lines long enough to read.
    const int shortest = fontMetrics().averageCharWidth() * 16;
    const auto beside = [&](int left, int right, bool onTheLeft) -> std::optional<Place> {
        const int width = right - left;
        if (width < shortest)
            return std::nullopt;
        bool wrapped = false;
        const QSize size = sizeWithin(width, &wrapped);
        const int top = std::clamp(area.top(), 0, std::max(0, dialog->height() - size.height()));
        return Place{QRect(QPoint(onTheLeft ? right - size.width() : left, top), size), wrapped};
    };
    std::vector<Place> places =
        side == Side::Below ? std::vector<Place>{below, above} : std::vector<Place>{above, below};
    if (const auto right = beside(area.right() + 1 + Gap, dialog->width() - EdgeMargin, false))
        places.push_back(*right);
    if (const auto left = beside(EdgeMargin, area.left() - Gap, true))
        places.push_back(*left);
    // Else in line with the box, in the nearest gap between the controls above or below.
    for (int step = 1; step < dialog->height(); ++step)
        for (const Place& from : {below, above}) {
            const int down = from.area.top() > area.top() ? step : -step;
            places.push_back({from.area.translated(0, down), from.wrapped});
        }

    const auto chosen = std::find_if(places.begin(), places.end(),
                                     [&](const Place& place) { return clear(place.area); });
    Place place;
    if (chosen != places.end()) {
        place = *chosen;
    } else {
        // Nowhere clear: the side asked for where it fits, as the least harm.
        const bool fitsBelow = below.area.bottom() < dialog->height();
        const bool fitsAbove = above.area.top() >= 0;
        place = side == Side::Below ? (fitsBelow || !fitsAbove ? below : above)
                                    : (fitsAbove ? above : below);
    }
    setWordWrap(place.wrapped);
    setGeometry(place.area);
    raise();
    show();

    m_box = box;
    m_boxDescription = box->accessibleDescription();
    box->setAccessibleDescription(reason);
    m_edited = connect(box, &QLineEdit::textEdited, this, &EntryNote::dismiss);
    box->setFocus();
    box->selectAll();
}

void EntryNote::dismiss()
{
    disconnect(m_edited);
    if (m_box)
        m_box->setAccessibleDescription(m_boxDescription);
    m_box = nullptr;
    hide();
}

} // namespace dialtaly
