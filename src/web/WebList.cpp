// SPDX-License-Identifier: GPL-3.0-or-later
#include "WebList.h"

#include "common/Questions.h"
#include "ui/DialogFrame.h"
#include "ui/Look.h"
#include "ui/PictureStrip.h"
#include "ui/Twips.h"

#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <algorithm>

namespace dialtaly {

namespace {

// Lets the user edit the menu texts and addresses of the Go menu, one pair of boxes for each
// entry. The constructor builds the boxes and then loads the file into them, in that order. Box i
// of m_menuTexts and of m_addresses belongs to entry i, both when loading and when saving. OK
// gathers the boxes into a WebShortcuts and closes the dialog only once it is saved; Cancel closes
// without saving. Messages about a failed read or save carry the title returned here.
QString title()
{
    return QCoreApplication::translate("WebList", "Go website list");
}

QLineEdit* placeBox(QWidget* parent, const QString& name, int x, int y, int width, int maxLength)
{
    auto* box = new QLineEdit(parent);
    box->setObjectName(name);
    box->setGeometry(twipsRect(x, y, width, 285));
    // Only the starting limit: showKeepingWhole may raise it for a longer text from the file.
    box->setMaxLength(maxLength);
    return box;
}

// The limit stops typing; a longer text already in the file is shown and kept whole, since
// the box would otherwise cut it and OK would write it back shortened.
void showKeepingWhole(QLineEdit* box, const QString& text, int limit)
{
    // Must come before setText, which cuts to the limit in force. If the limit were 40 and the
    // text had 55 characters, the box would allow 55; a shorter text leaves it at 40.
    box->setMaxLength(std::max(limit, static_cast<int>(text.size())));
    box->setText(text);
    // setText leaves the cursor at the end, so a long address would show its tail; this brings its
    // beginning into view.
    box->setCursorPosition(0);
}

QPushButton* placeButton(QWidget* parent, const QString& name, const QString& text, int x)
{
    auto* button = new QPushButton(text, parent);
    button->setObjectName(name);
    button->setGeometry(twipsRect(x, 3300, 1095, 375));
    // Buttons in a QDialog are auto-default, so Cancel would become the button Enter presses as
    // soon as it had the focus. Switched off, the default stays with OK.
    button->setAutoDefault(false);
    return button;
}

} // namespace

// m_narrowed must be set before the controls are built, as it is taken off the dialog's width, the
// strip's width and the position of everything to the right. If 500 twips are lacking, the dialog
// is 6565 wide, the strip 1300, and the intro starts at 1420. The cap of 1200 leaves the strip at
// least 600.
weblist::weblist(const DataDir& dir, Questions& questions, QWidget* parent)
    : QDialog(parent), m_dir(dir), m_questions(questions)
{
    // Under a large font on a narrow screen the picture strip gives up the width it lacks.
    m_narrowed = std::min(twipsTooWide(7065), 1200);
    setUpFixedDialog(
        this, QStringLiteral("weblist"),
        QCoreApplication::translate("WebList", " Favourite web sites around the world"),
        7065 - m_narrowed, 4335);
    setBackground(this, Role::PanelBackground);
    buildControls();
    // Needs the boxes from buildControls. A failed read is told from here, while the dialog is
    // still being constructed.
    loadFile();
}

void weblist::buildControls()
{
    auto* strip = new PictureStrip(this);
    strip->setObjectName(QStringLiteral("PictureStrip"));
    // height() is already in pixels, so it does not go through twips; it relies on
    // setUpFixedDialog having sized the dialog.
    strip->setGeometry(0, 0, twips(1800 - m_narrowed), height());

    QLabel* intro = placeLabel(
        this, QStringLiteral("Label2"),
        QCoreApplication::translate(
            "WebList", "Here you can set the Go menu options that connect you to the Internet. "
                       "The Menu Text is what appears on the Go menu and the Web Site Address is "
                       "the web site to go to."),
        1920 - m_narrowed, 120, 4905, 855);
    intro->setWordWrap(true);
    intro->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    placeLabel(this, QStringLiteral("Label1(0)"),
               QCoreApplication::translate("WebList", "Menu Text"), 2220 - m_narrowed, 1080, 2055,
               240);
    placeLabel(this, QStringLiteral("Label1(1)"),
               QCoreApplication::translate("WebList", " Web Site Address"), 4320 - m_narrowed, 1080,
               2505, 240);
    // Rows are 375 apart and 285 high. The buttons start at 3300, so there is room for five rows:
    // the fifth ends at 1320 + 4 * 375 + 285 = 3105, while a sixth would run into them.
    for (int i = 0; i < WebShortcutCount; ++i) {
        const int y = 1320 + i * 375;
        // Label1(0) and Label1(1) are the column headings, so the first row's number is Label1(2)
        // and shows "1".
        QLabel* number = placeLabel(this, QStringLiteral("Label1(%1)").arg(i + 2),
                                    QString::number(i + 1), 1920 - m_narrowed, y, 240, 285);
        number->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        m_menuTexts[static_cast<size_t>(i)] =
            placeBox(this, QStringLiteral("Text1(%1)").arg(i), 2220 - m_narrowed, y, 2055,
                     MenuTextMaxLength);
        m_addresses[static_cast<size_t>(i)] = placeBox(
            this, QStringLiteral("Text2(%1)").arg(i), 4380 - m_narrowed, y, 2445, AddressMaxLength);
        // The column headings stand over the first row only: each box is told its row.
        m_menuTexts[static_cast<size_t>(i)]->setAccessibleName(
            QCoreApplication::translate("WebList", "Menu text of site %1").arg(i + 1));
        m_addresses[static_cast<size_t>(i)]->setAccessibleName(
            QCoreApplication::translate("WebList", "Web site address of site %1").arg(i + 1));
    }

    QPushButton* ok = placeButton(this, QStringLiteral("Command1"),
                                  QCoreApplication::translate("WebList", "&OK"), 4380 - m_narrowed);
    QPushButton* cancel =
        placeButton(this, QStringLiteral("Command2"),
                    QCoreApplication::translate("WebList", "&Cancel"), 5730 - m_narrowed);
    // Enter in any box is OK; Esc rejects the dialog, which is the same as Cancel.
    ok->setDefault(true);
    // OK does not go straight to accept: saveAndClose may have to keep the dialog open.
    connect(ok, &QPushButton::clicked, this, &weblist::saveAndClose);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
}

void weblist::loadFile()
{
    const QString path = m_dir.filePath(WebSitesFileName);
    QByteArray contents;
    const IoResult read = readWholeFile(path, &contents, MaxWebSitesFileBytes);
    if (!read.ok())
        m_questions.tell(title(), QCoreApplication::translate(
                                      "WebList", "The web site list \"%1\" could not be read: %2.\n"
                                                 "The boxes start empty; OK saves what you enter.")
                                      .arg(path, read.error));
    // Parsed after a failed read too, so the boxes are set up in either case.
    const WebShortcuts shortcuts = WebShortcuts::parse(contents);
    for (size_t i = 0; i < shortcuts.entries.size(); ++i) {
        showKeepingWhole(m_menuTexts[i], shortcuts.entries[i].menuText, MenuTextMaxLength);
        showKeepingWhole(m_addresses[i], shortcuts.entries[i].address, AddressMaxLength);
    }
}

// Takes the texts just as they stand in the boxes, without trimming or checking the addresses.
WebShortcuts weblist::shortcuts() const
{
    WebShortcuts shortcuts;
    for (size_t i = 0; i < shortcuts.entries.size(); ++i)
        shortcuts.entries[i] = {m_menuTexts[i]->text(), m_addresses[i]->text()};
    return shortcuts;
}

// The boxes are read anew at each press, so after a failure the user can correct something and
// press OK again. The message's promise that nothing was changed rests on saveWebShortcuts leaving
// the old file alone when it fails.
void weblist::saveAndClose()
{
    const IoResult saved = saveWebShortcuts(m_dir, shortcuts());
    if (!saved.ok()) {
        m_questions.tell(title(),
                         QCoreApplication::translate(
                             "WebList", "The web site list \"%1\" could not be saved: %2.\n"
                                        "Nothing was changed; your entries are still in "
                                        "the window.")
                             .arg(m_dir.filePath(WebSitesFileName), saved.error));
        return;
    }
    // Reached only after a successful save, so an accepted dialog tells its caller that the list
    // was written.
    accept();
}

} // namespace dialtaly
