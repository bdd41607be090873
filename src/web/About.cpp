// SPDX-License-Identifier: GPL-3.0-or-later
#include "About.h"

#include "ui/AppIcon.h"
#include "ui/DialogFrame.h"
#include "ui/Look.h"
#include "ui/Twips.h"

#include <QCoreApplication>
#include <QLabel>
#include <QPushButton>

namespace dialtaly {

// Builds the whole box in its constructor, placing labels and a button at fixed positions measured
// in twips. Sizes are worked out from the application's font at that moment, so a later font
// change does not move anything. The dialog is the parent of the button, and clicking that ends
// the dialog as accepted.
About::About(QWidget* parent) : QDialog(parent)
{
    setUpFixedDialog(this, QStringLiteral("About"),
                     QCoreApplication::translate("About", " About Dialtaly..."), 3195, 3330);

    QLabel* name = placeLabel(this, QStringLiteral("Label1"), QStringLiteral("Dialtaly v1.5"), 120,
                              120, 2835, 405);
    styleHeading(name);
    // The font is copied after styleHeading has run, so only its point size changes. With a 12
    // point body font, headingPoints(12) starts from 12 * 12 / 8 = 18 and steps down while the
    // line is too tall.
    QFont nameFont = name->font();
    nameFont.setPointSizeF(headingPoints(12));
    name->setFont(nameFont);

    // The picture is made at the label's own scaled size: 720 twips are 48 pixels at scale 1.
    const int pictureSize = twips(720);
    QLabel* picture =
        placeLabel(this, QStringLiteral("Image1"), QString(), (3075 - 720) / 2, 630, 720, 720);
    picture->setPixmap(appPicture(pictureSize));
    picture->setAccessibleName(QCoreApplication::translate("About", "Dialtaly icon"));

    QLabel* author = placeLabel(
        this, QStringLiteral("Label3"),
        QCoreApplication::translate("About", "Written by the Dialtaly team"), 120, 1440, 2835, 240);
    author->setAlignment(Qt::AlignCenter);
    QLabel* distributor =
        placeLabel(this, QStringLiteral("Label4(0)"),
                   QCoreApplication::translate("About", "Distributed by Dialtaly Software"), 120,
                   1680, 2835, 240);
    distributor->setAlignment(Qt::AlignCenter);
    QLabel* notice = placeLabel(
        this, QStringLiteral("Label4(1)"),
        QCoreApplication::translate("About", "Free to use and to pass on. Figures are estimates: "
                                             "your telephone bill is the final word."),
        120, 1950, 2835, 450);
    styleNote(notice);
    notice->setAlignment(Qt::AlignCenter);
    notice->setWordWrap(true);

    auto* ok = new QPushButton(QCoreApplication::translate("About", "&OK"), this);
    ok->setObjectName(QStringLiteral("Command1"));
    // Centred in 3075 twips, the labels' 2835 plus 120 on either side, which puts the left edge at
    // 990.
    ok->setGeometry(twipsRect((3075 - 1095) / 2, 2460, 1095, 345));
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
}

} // namespace dialtaly
