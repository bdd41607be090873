#include "EntryNote.h"

#include <QLineEdit>
#include <QPalette>
#include <QToolTip>

#include <algorithm>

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

void EntryNote::showFor(QLineEdit* box, const QString& reason, Side side)
{
    dismiss();
    QWidget* dialog = parentWidget();
    setText(reason);

    // One line where the dialog is wide enough, else wrapped to its width.
    const int widest = std::max(dialog->width() - 2 * EdgeMargin, 1);
    setWordWrap(false);
    QSize size = sizeHint();
    if (size.width() > widest) {
        setWordWrap(true);
        size = QSize(widest, heightForWidth(widest));
    }

    const QRect area(box->mapTo(dialog, QPoint(0, 0)), box->size());
    const int x = std::clamp(area.left(), EdgeMargin,
                             std::max(EdgeMargin, dialog->width() - EdgeMargin - size.width()));
    const int below = area.bottom() + 1 + Gap;
    const int above = area.top() - Gap - size.height();
    const bool fitsBelow = below + size.height() <= dialog->height();
    const bool fitsAbove = above >= 0;
    const bool under = side == Side::Below ? (fitsBelow || !fitsAbove) : !fitsAbove;
    setGeometry(QRect(QPoint(x, under ? below : above), size));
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
