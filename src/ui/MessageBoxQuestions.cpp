// SPDX-License-Identifier: GPL-3.0-or-later
#include "MessageBoxQuestions.h"

#include <QCoreApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFontMetrics>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QSpacerItem>
#include <QStyle>
#include <QVBoxLayout>

namespace dialtaly {

namespace {

// The texts break lines as the first version's did, "\r\n" and "\n\r" alike; a label would
// draw each of those as two breaks, with an empty line between.
QString shownText(QString text)
{
    // The pairs are replaced before the lone "\r", which would otherwise turn each pair into two
    // breaks. "A\r\nB\n\r" becomes "A\nB\n", and the loop below then drops the last break, leaving
    // "A\nB". An empty text ends the loop at once.
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(QStringLiteral("\n\r"), QStringLiteral("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    while (text.endsWith(QLatin1Char('\n')) || text.endsWith(QLatin1Char(' ')))
        text.chop(1);
    return text;
}

// A box sized to a short question leaves its title too little room beside the window
// manager's icon and buttons, which cut it to "Recor... call?".
int widthForTitle(const QWidget& box, const QString& title)
{
    // Measured in bold, the wider case, since a window manager may draw titles so. Six line
    // heights are added for the icon and buttons: a title of 120 pixels with a line height of 16
    // asks for 216.
    QFont font = box.font();
    font.setBold(true);
    const QFontMetrics metrics(font);
    return metrics.horizontalAdvance(title) + 6 * metrics.height();
}

// Relies on the message box being laid out in a grid; with another layout the cast gives null and
// the box keeps its own width. The spacer goes in a new last row across all columns and has no
// height, so only the width can grow.
void leaveRoomForTitle(QMessageBox& box, const QString& title)
{
    // The box takes the width its layout asks for: a spacer under everything asks for it.
    if (auto* grid = qobject_cast<QGridLayout*>(box.layout()))
        grid->addItem(
            new QSpacerItem(widthForTitle(box, title), 0, QSizePolicy::Minimum, QSizePolicy::Fixed),
            grid->rowCount(), 0, 1, grid->columnCount());
}

// Shows a modal box and waits for the answer. With enter as NoButton, the choice of default button
// is left to QMessageBox. Plain text keeps any "<" in the message from being read as markup.
QMessageBox::StandardButton ask(QWidget* parent, QMessageBox::Icon icon, const QString& title,
                                const QString& text, QMessageBox::StandardButtons buttons,
                                QMessageBox::StandardButton enter)
{
    QMessageBox box(icon, title, shownText(text), buttons, parent);
    box.setTextFormat(Qt::PlainText);
    if (enter != QMessageBox::NoButton)
        box.setDefaultButton(enter);
    leaveRoomForTitle(box, title);
    box.exec();
    return box.standardButton(box.clickedButton());
}

} // namespace

// Escape or closing the window counts as No, whichever button is the default, because QMessageBox
// takes the only button with the No role as its escape button. True therefore means that Yes was
// chosen.
bool MessageBoxQuestions::askYesNo(const QString& title, const QString& text,
                                   QuestionDefault defaultButton)
{
    const QMessageBox::StandardButton enter =
        defaultButton == QuestionDefault::No ? QMessageBox::No : QMessageBox::Yes;
    return ask(m_parent, QMessageBox::Question, title, text, QMessageBox::Yes | QMessageBox::No,
               enter) == QMessageBox::Yes;
}

// These buttons are added by hand, so standardButton would give NoButton for them; the answer is
// found by comparing pointers instead.
UnsavedChanges MessageBoxQuestions::askKeepChanges(const QString& title, const QString& text)
{
    QMessageBox box(QMessageBox::Question, title, shownText(text), QMessageBox::NoButton, m_parent);
    box.setTextFormat(Qt::PlainText);
    QPushButton* keep = box.addButton(QCoreApplication::translate("MessageBoxQuestions", "&Keep"),
                                      QMessageBox::AcceptRole);
    keep->setObjectName(QStringLiteral("KeepChanges"));
    QPushButton* discard =
        box.addButton(QCoreApplication::translate("MessageBoxQuestions", "&Discard"),
                      QMessageBox::DestructiveRole);
    discard->setObjectName(QStringLiteral("DiscardChanges"));
    QPushButton* back = box.addButton(
        QCoreApplication::translate("MessageBoxQuestions", "&Go back"), QMessageBox::RejectRole);
    back->setObjectName(QStringLiteral("GoBack"));
    box.setDefaultButton(keep);
    // Escape and the window's close button act as "Go back", so leaving the box without a choice
    // neither keeps nor discards anything.
    box.setEscapeButton(back);
    leaveRoomForTitle(box, title);
    box.exec();
    if (box.clickedButton() == keep)
        return UnsavedChanges::Keep;
    if (box.clickedButton() == discard)
        return UnsavedChanges::Discard;
    // Whatever is not plainly Keep or Discard ends here.
    return UnsavedChanges::GoBack;
}

// There is only an OK button, so the answer is ignored.
void MessageBoxQuestions::tell(const QString& title, const QString& text)
{
    ask(m_parent, QMessageBox::Warning, title, text, QMessageBox::Ok, QMessageBox::NoButton);
}

void MessageBoxQuestions::tellCopyable(const QString& title, const QString& text,
                                       const QString& copyable)
{
    showCopyable(title, text, copyable, false);
}

void MessageBoxQuestions::inform(const QString& title, const QString& text)
{
    ask(m_parent, QMessageBox::Information, title, text, QMessageBox::Ok, QMessageBox::NoButton);
}

void MessageBoxQuestions::informCopyable(const QString& title, const QString& text,
                                         const QString& copyable)
{
    showCopyable(title, text, copyable, true);
}

// Builds its own dialog, since the text to copy needs a field. The flag picks only the picture and
// its spoken name. The widgets are children of box, which is on the stack, so they go with it when
// the method returns after the dialog closes.
void MessageBoxQuestions::showCopyable(const QString& title, const QString& text,
                                       const QString& copyable, bool information)
{
    QDialog box(m_parent);
    box.setObjectName(QStringLiteral("CopyableMessage"));
    box.setWindowTitle(title);

    auto* icon = new QLabel(&box);
    icon->setObjectName(QStringLiteral("MessageIcon"));
    // A screen reader has no picture to go by.
    icon->setAccessibleName(information
                                ? QCoreApplication::translate("MessageBoxQuestions", "Information")
                                : QCoreApplication::translate("MessageBoxQuestions", "Warning"));
    // Size and picture come from the style, so that the dialog looks like the message boxes shown
    // by ask.
    const int iconSize = box.style()->pixelMetric(QStyle::PM_MessageBoxIconSize, nullptr, &box);
    const QStyle::StandardPixmap picture =
        information ? QStyle::SP_MessageBoxInformation : QStyle::SP_MessageBoxWarning;
    icon->setPixmap(box.style()->standardIcon(picture, nullptr, &box).pixmap(iconSize, iconSize));
    icon->setAlignment(Qt::AlignTop);
    auto* message = new QLabel(shownText(text), &box);
    message->setTextFormat(Qt::PlainText);
    message->setWordWrap(true);
    auto* field = new QLineEdit(copyable, &box);
    field->setObjectName(QStringLiteral("CopyableText"));
    // Read-only still allows selecting and copying.
    field->setReadOnly(true);
    field->setAccessibleName(QCoreApplication::translate("MessageBoxQuestions", "Text to copy"));
    // Room for about 48 average characters; a longer text scrolls inside the field.
    field->setMinimumWidth(field->fontMetrics().averageCharWidth() * 48);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok, &box);
    // The button box only reports the click; this connection is what closes the dialog.
    QObject::connect(buttons, &QDialogButtonBox::accepted, &box, &QDialog::accept);

    auto* words = new QVBoxLayout;
    words->addWidget(message);
    words->addWidget(field);
    auto* top = new QHBoxLayout;
    top->addWidget(icon);
    // The stretch gives spare width to the words, not the icon.
    top->addLayout(words, 1);
    auto* layout = new QVBoxLayout(&box);
    layout->addLayout(top);
    layout->addWidget(buttons);
    // A plain dialog keeps to a minimum width, so the spacer used for message boxes is not needed.
    box.setMinimumWidth(widthForTitle(box, title));

    // Enter closes the box from the field too.
    buttons->button(QDialogButtonBox::Ok)->setDefault(true);
    // With the text selected and the field focused, the copy shortcut works as soon as the dialog
    // opens.
    field->selectAll();
    field->setFocus();
    box.exec();
}

} // namespace dialtaly
