// SPDX-License-Identifier: GPL-3.0-or-later
#include "Upgrades.h"

#include "Opener.h"
#include "ui/DialogFrame.h"
#include "ui/Look.h"
#include "ui/Twips.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>

namespace dialtaly {

namespace {

// Draws the contacts dialog's small pictures with QPainter, places the contact lines and the
// announcement, and makes two labels behave as links. The constructor creates m_frame first, since
// buildContacts and buildAnnouncement put their widgets into it. Mouse moves, focus changes,
// clicks and keys on the links, and mouse moves on the frame, arrive in eventFilter. From there
// highlight decides which link is lit, and openAddressOrTell gets the address of a link that was
// clicked or activated.
const QColor Ink(40, 40, 40);

// The small pictures beside the contact lines, each drawn on a transparent square.
enum class Picture { Handset, Fax, Letter, GlobeAndPage };

// Like the other drawing functions, this takes all positions as fractions of the side s, so the
// picture scales with the label. With s = 48 the outline is 48 / 24 = 2 pixels wide. The pen set
// for the receiver stays in force for the red body and the white dial.
void drawHandset(QPainter& p, double s)
{
    QPainterPath handset;
    handset.moveTo(s * 0.15, s * 0.30);
    handset.cubicTo(s * 0.30, s * 0.10, s * 0.70, s * 0.10, s * 0.85, s * 0.30);
    handset.lineTo(s * 0.72, s * 0.42);
    handset.cubicTo(s * 0.62, s * 0.34, s * 0.38, s * 0.34, s * 0.28, s * 0.42);
    handset.closeSubpath();
    p.setPen(QPen(Ink, s / 24));
    p.setBrush(QColor(30, 30, 30));
    p.drawPath(handset);
    p.setBrush(QColor(200, 30, 30));
    p.drawRoundedRect(QRectF(s * 0.22, s * 0.48, s * 0.56, s * 0.40), s * 0.08, s * 0.08);
    p.setBrush(Qt::white);
    p.drawEllipse(QPointF(s * 0.5, s * 0.68), s * 0.12, s * 0.12);
}

void drawFax(QPainter& p, double s)
{
    p.setPen(QPen(Ink, s / 24));
    p.setBrush(Qt::white);
    // The sheet is drawn before the machine: it reaches down to 0.48 and the body starts at 0.42,
    // so the body hides its lower edge and the paper seems to come out of it.
    p.drawRect(QRectF(s * 0.30, s * 0.08, s * 0.40, s * 0.40));
    for (int line = 0; line < 3; ++line)
        p.drawLine(QPointF(s * 0.36, s * (0.18 + line * 0.08)),
                   QPointF(s * 0.64, s * (0.18 + line * 0.08)));
    p.setBrush(QColor(210, 205, 190));
    p.drawRoundedRect(QRectF(s * 0.08, s * 0.42, s * 0.84, s * 0.46), s * 0.06, s * 0.06);
    p.setBrush(QColor(60, 60, 60));
    p.drawRect(QRectF(s * 0.26, s * 0.46, s * 0.48, s * 0.05));
    // Six keys in two rows of three: key % 3 gives the column and key / 3 the row. Key 4 is in
    // column 1, row 1, so its corner lies at 0.66 across and 0.72 down.
    for (int key = 0; key < 6; ++key)
        p.drawRect(QRectF(s * (0.56 + (key % 3) * 0.10), s * (0.60 + (key / 3) * 0.12), s * 0.06,
                          s * 0.06));
    p.setBrush(QColor(30, 30, 30));
    p.drawRoundedRect(QRectF(s * 0.14, s * 0.58, s * 0.32, s * 0.12), s * 0.05, s * 0.05);
}

void drawLetter(QPainter& p, double s)
{
    const QRectF envelope(s * 0.08, s * 0.22, s * 0.84, s * 0.56);
    p.setPen(QPen(Ink, s / 24));
    p.setBrush(QColor(250, 245, 225));
    p.drawRect(envelope);
    // Both flap lines run from a top corner to the same point in the middle, 0.54 down; move the
    // two end points together or the flap comes apart.
    p.drawLine(envelope.topLeft(), QPointF(s * 0.5, s * 0.54));
    p.drawLine(envelope.topRight(), QPointF(s * 0.5, s * 0.54));
    // No pen from here on, so that the stamp is a plain red square without the dark outline.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(200, 30, 30));
    p.drawRect(QRectF(s * 0.72, s * 0.28, s * 0.13, s * 0.13));
}

void drawGlobeAndPage(QPainter& p, double s)
{
    p.setPen(QPen(Ink, s / 24));
    p.setBrush(Qt::white);
    p.drawRect(QRectF(s * 0.42, s * 0.06, s * 0.50, s * 0.62));
    for (int line = 0; line < 4; ++line)
        p.drawLine(QPointF(s * 0.50, s * (0.16 + line * 0.10)),
                   QPointF(s * 0.84, s * (0.16 + line * 0.10)));
    // The globe spans 0.06 to 0.66 across and 0.32 to 0.92 down, so it overlaps the page, whose
    // left edge is at 0.42. It has to be drawn after the page to stand in front of it.
    const QPointF centre(s * 0.36, s * 0.62);
    const double r = s * 0.30;
    p.setBrush(QColor(60, 120, 220));
    p.drawEllipse(centre, r, r);
    // Only outlines now: a narrow ellipse and two straight lines through the centre make the grid
    // on the blue disc.
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(220, 235, 255), s / 32));
    p.drawEllipse(centre, r * 0.45, r);
    p.drawLine(QPointF(centre.x(), centre.y() - r), QPointF(centre.x(), centre.y() + r));
    p.drawLine(QPointF(centre.x() - r, centre.y()), QPointF(centre.x() + r, centre.y()));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(70, 170, 80));
    p.drawEllipse(QPointF(centre.x() - r * 0.35, centre.y() - r * 0.3), r * 0.28, r * 0.2);
    p.drawEllipse(QPointF(centre.x() + r * 0.35, centre.y() + r * 0.35), r * 0.25, r * 0.18);
}

// The size is in pixels. The switch has no default, so a new Picture value needs a case here, or
// its pixmap stays transparent.
QPixmap picture(Picture which, int size)
{
    QPixmap pixmap(size, size);
    // A new QPixmap starts with undefined contents; without this the area around the drawing could
    // show anything.
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    switch (which) {
    case Picture::Handset:
        drawHandset(painter, size);
        break;
    case Picture::Fax:
        drawFax(painter, size);
        break;
    case Picture::Letter:
        drawLetter(painter, size);
        break;
    case Picture::GlobeAndPage:
        drawGlobeAndPage(painter, size);
        break;
    }
    return pixmap;
}

// A reader is told what the picture stands for, as the sighted user sees it beside a line.
QLabel* placePicture(QWidget* parent, const QString& name, Picture which, int x, int y,
                     const QString& meaning)
{
    QLabel* label = placeLabel(parent, name, QString(), x, y, 480, 480);
    // The 480 here is the side given to the label above, passed through twips for the pixmap;
    // change both together so that the picture still fits.
    label->setPixmap(picture(which, twips(480)));
    label->setAccessibleName(meaning);
    return label;
}

// Colour and underline follow the same flag, so a link is also marked for those who do not see the
// colour change. The font is changed in a copy and has to be set again to take effect.
void setLinkLook(QLabel* link, bool lit)
{
    setTextColour(link, lit ? Role::LitLinkText : Role::LinkText);
    QFont font = link->font();
    font.setUnderline(lit);
    link->setFont(font);
}

// Acts on the release, not the press. Qt sends the release to the widget that was pressed even
// when the pointer has left it, so the position test lets the user drag off a link to cancel. The
// event type must be tested before the cast.
bool isLeftClickInside(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::MouseButtonRelease)
        return false;
    const auto* mouse = static_cast<QMouseEvent*>(event);
    const auto* widget = static_cast<QWidget*>(watched);
    return mouse->button() == Qt::LeftButton &&
           widget->rect().contains(mouse->position().toPoint());
}

// Key_Return is the main Enter key and Key_Enter the one on the number pad. As above, the type
// test has to come before the cast.
bool isActivatingKey(QEvent* event)
{
    if (event->type() != QEvent::KeyPress)
        return false;
    const int key = static_cast<QKeyEvent*>(event)->key();
    return key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space;
}

} // namespace

// The dialog keeps references to the opener and the questions, so both must outlive it.
Upgrades::Upgrades(Opener& opener, Questions& questions, QWidget* parent)
    : QDialog(parent), m_opener(opener), m_questions(questions)
{
    setUpFixedDialog(this, QStringLiteral("Upgrades"),
                     QCoreApplication::translate("Upgrades", "Upgrade & Contacts"), 5640, 4290);

    m_frame = new QFrame(this);
    m_frame->setObjectName(QStringLiteral("Frame1"));
    m_frame->setGeometry(twipsRect(60, 30, 5400, 3750));
    m_frame->setFrameStyle(QFrame::Box | QFrame::Sunken);
    // Without tracking, Qt reports moves only while a button is held down, and a link would stay
    // lit after the pointer left it for the frame.
    m_frame->setMouseTracking(true);
    m_frame->installEventFilter(this);

    styleHeading(placeLabel(m_frame, QStringLiteral("Label2"),
                            QCoreApplication::translate("Upgrades", "Upgrades + Contacts"), 120,
                            150, 5160, 300));
    buildContacts();
    buildAnnouncement();

    auto* ok = new QPushButton(QCoreApplication::translate("Upgrades", "&OK"), m_frame);
    ok->setObjectName(QStringLiteral("Command1"));
    ok->setGeometry(twipsRect(4185, 3195, 1095, 375));
    // Enter presses OK, except while a link has the focus: eventFilter then takes the key and
    // opens the link.
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
}

void Upgrades::buildContacts()
{
    placePicture(m_frame, QStringLiteral("Image1(0)"), Picture::Handset, 180, 600,
                 QCoreApplication::translate("Upgrades", "Telephone"));
    placeLabel(m_frame, QStringLiteral("Label1(0)"),
               QCoreApplication::translate("Upgrades", "Tel: 01632 960 123"), 780, 720, 2100, 240);
    placePicture(m_frame, QStringLiteral("Image1(1)"), Picture::Fax, 180, 1140,
                 QCoreApplication::translate("Upgrades", "Fax"));
    placeLabel(m_frame, QStringLiteral("Label1(1)"),
               QCoreApplication::translate("Upgrades", "Fax: 01632 960 124"), 780, 1260, 2100, 240);
    placePicture(m_frame, QStringLiteral("Image1(2)"), Picture::Letter, 180, 1680,
                 QCoreApplication::translate("Upgrades", "Post"));
    placeLabel(m_frame, QStringLiteral("Label1(2)"),
               QStringLiteral("Dialtaly Software\n12 Example Street\nAnytown AB1 2CD"), 780, 1620,
               2100, 645);

    placePicture(m_frame, QStringLiteral("Image2"), Picture::GlobeAndPage, 180, 2445,
                 QCoreApplication::translate("Upgrades", "Internet"));
    // This text is only what is shown. A click opens ProductWebAddress, so a new web address has
    // to be changed in both places.
    m_webLink = placeLabel(m_frame, QStringLiteral("Label3"),
                           QStringLiteral("www.example.org/dialtaly"), 780, 2430, 2100, 240);
    m_mailLink =
        placeLabel(m_frame, QStringLiteral("Label4"), AuthorMailAddress, 780, 2700, 2100, 240);
    m_webLink->setAccessibleDescription(
        QCoreApplication::translate("Upgrades", "Link: opens the web site"));
    m_mailLink->setAccessibleDescription(
        QCoreApplication::translate("Upgrades", "Link: writes an e-mail"));
    // Both labels exist by now, which eventFilter and highlight rely on: they compare against both
    // pointers, and highlight restyles both labels at once.
    for (QLabel* link : {m_webLink, m_mailLink}) {
        // Reachable with Tab and opened with Enter or Space, as a link in a browser is.
        link->setFocusPolicy(Qt::StrongFocus);
        link->setCursor(Qt::PointingHandCursor);
        link->setMouseTracking(true);
        link->installEventFilter(this);
        setLinkLook(link, false);
    }
}

void Upgrades::buildAnnouncement()
{
    auto* panel = new QFrame(m_frame);
    panel->setObjectName(QStringLiteral("Announcement"));
    // The right edge, 3000 + 2280 = 5280, lines up with the heading (120 + 5160) and the OK button
    // (4185 + 1095). Positions of the labels below count from the panel's corner, not the frame's.
    panel->setGeometry(twipsRect(3000, 600, 2280, 2130));
    setBackground(panel, Role::AnnouncementBackground);
    panel->setFrameStyle(QFrame::Box | QFrame::Plain);

    QLabel* heading =
        placeLabel(panel, QStringLiteral("Label5"),
                   QCoreApplication::translate("Upgrades", "Dialtaly v2.0 is now available!"), 60,
                   60, 2160, 420);
    QFont bold = heading->font();
    bold.setBold(true);
    heading->setFont(bold);
    heading->setWordWrap(true);
    heading->setAlignment(Qt::AlignCenter);
    setTextColour(heading, Role::HeadingText);

    QLabel* features =
        placeLabel(panel, QStringLiteral("Label6"),
                   QCoreApplication::translate(
                       "Upgrades",
                       "Several telephone companies and ISPs, a year of calls at a glance, a graph "
                       "of each month, and a warning before you go over budget."),
                   90, 540, 2100, 1470);
    features->setWordWrap(true);
    features->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    setTextColour(features, Role::AnnouncementText);
}

// Sets both links every time, so at most one is lit: lighting the mail link puts out the web link.
// A null pointer matches neither and clears both.
void Upgrades::highlight(QLabel* link)
{
    setLinkLook(m_webLink, link == m_webLink);
    setLinkLook(m_mailLink, link == m_mailLink);
}

bool Upgrades::eventFilter(QObject* watched, QEvent* event)
{
    const bool onLink = watched == m_webLink || watched == m_mailLink;
    if (event->type() == QEvent::MouseMove) {
        if (onLink) {
            highlight(static_cast<QLabel*>(watched));
            return true; // the frame beneath must not clear it again
        }
        // A move on the bare frame means that the pointer is on neither link.
        if (watched == m_frame)
            highlight(nullptr);
        return false;
    }
    // Focus lights a link just as hovering does, so keyboard users see where they are. These
    // events are not consumed; they go on to the base class and the label.
    if (onLink && event->type() == QEvent::FocusIn)
        highlight(static_cast<QLabel*>(watched));
    else if (onLink && event->type() == QEvent::FocusOut)
        highlight(nullptr);
    if (onLink && (isLeftClickInside(watched, event) || isActivatingKey(event))) {
        // The mail link is joined with a blank after "mailto:"; checkAddress drops it and builds
        // the link anew without it.
        if (watched == m_webLink)
            openAddressOrTell(m_opener, m_questions, ProductWebAddress);
        else
            openAddressOrTell(m_opener, m_questions,
                              QStringLiteral("mailto: ") + AuthorMailAddress);
        // Consumed, or an Enter the label leaves unused would pass up to the dialog and press the
        // default OK button as well.
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

} // namespace dialtaly
