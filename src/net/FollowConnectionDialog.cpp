// SPDX-License-Identifier: GPL-3.0-or-later
#include "FollowConnectionDialog.h"

#include "common/Questions.h"
#include "ui/DialogFrame.h"
#include "ui/Look.h"
#include "ui/Twips.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace dialtaly {

// Builds the fixed-size dialog and handles its OK button. confirm() checks the name, writes the
// file and only then changes m_settings and m_saved, so a caller can test saved() once the dialog
// has closed and take settings() when it is true. A bad name keeps the dialog open for another
// try. A failed write closes it as rejected, with settings() still what the constructor was given.
FollowConnectionDialog::FollowConnectionDialog(const DataDir& dir, Questions& questions,
                                               const FollowSettings& current, QWidget* parent)
    : QDialog(parent), m_dir(dir), m_questions(questions), m_settings(current)
{
    // The controls fit the client area of 4680 x 2180 twips.
    setUpFixedDialog(this, QStringLiteral("FollowConnection"),
                     QCoreApplication::translate("FollowConnectionDialog", " Follow connection"),
                     4800, 2640, CloseBox::Shown);

    m_follow =
        new QCheckBox(QCoreApplication::translate("FollowConnectionDialog",
                                                  "&Start and stop the timer with the connection"),
                      this);
    m_follow->setObjectName(QStringLiteral("Check1"));
    m_follow->setGeometry(twipsRect(120, 150, 4440, 300));
    m_follow->setChecked(current.on);

    QLabel* nameLabel =
        placeLabel(this, QStringLiteral("Label1"),
                   QCoreApplication::translate("FollowConnectionDialog", "Network &interface:"),
                   360, 660, 1500, 255);
    m_name = new QLineEdit(this);
    nameLabel->setBuddy(m_name);
    m_name->setObjectName(QStringLiteral("Text1"));
    m_name->setGeometry(twipsRect(1920, 610, 1500, 315));
    // Counts UTF-16 units, while the kernel's limit is in bytes: fifteen "é" can be typed but make
    // 30 bytes. The byte limit is therefore left to interfaceNameProblem() in confirm().
    m_name->setMaxLength(15);
    showWhole(m_name, current.interfaceName);

    QLabel* note =
        placeLabel(this, QStringLiteral("Label2"),
                   QCoreApplication::translate("FollowConnectionDialog",
                                               "The name \"ip link\" shows for it: ppp0 for a "
                                               "dial-up modem, wwan0 for a mobile one."),
                   360, 1050, 4200, 420);
    note->setWordWrap(true);
    styleNote(note);

    auto* ok = new QPushButton(QCoreApplication::translate("FollowConnectionDialog", "&OK"), this);
    ok->setObjectName(QStringLiteral("Command1"));
    ok->setGeometry(twipsRect(1920, 1680, 1170, 360));
    // Enter in the name field presses this button, so it goes through confirm() like a click.
    ok->setDefault(true);
    auto* cancel =
        new QPushButton(QCoreApplication::translate("FollowConnectionDialog", "&Cancel"), this);
    cancel->setObjectName(QStringLiteral("Command2"));
    cancel->setGeometry(twipsRect(3225, 1680, 1170, 360));
    connect(ok, &QPushButton::clicked, this, &FollowConnectionDialog::confirm);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);

    m_follow->setFocus();
}

void FollowConnectionDialog::confirm()
{
    // Blanks around the name are never part of one.
    const QString name = m_name->text().trimmed();
    // Checked even when the box is not ticked, because parseFollowSettings() refuses a file with a
    // bad name whatever its first line says. Switching off with an empty name is thus turned down
    // too.
    const QString problem = interfaceNameProblem(name);
    if (!problem.isEmpty()) {
        // Both values go in through one arg() call, which replaces the places in a single pass: a
        // typed name that itself holds "%2" is shown as typed.
        m_questions.tell(
            QStringLiteral(" Dialtaly"),
            QCoreApplication::translate("FollowConnectionDialog",
                                        "\"%1\" is not a network interface name: %2.\n\n"
                                        "A name has 1 to 15 letters, digits or signs such as "
                                        "\"-\" and \"_\", like ppp0 or wwan0.")
                .arg(name, problem));
        // With the whole name selected, the next key typed replaces it.
        m_name->setFocus();
        m_name->selectAll();
        return;
    }
    FollowSettings chosen;
    chosen.on = m_follow->isChecked();
    chosen.interfaceName = name;
    const IoResult written = writeFollowSettings(m_dir, chosen);
    if (!written.ok()) {
        m_questions.tell(QStringLiteral(" Dialtaly"),
                         QCoreApplication::translate(
                             "FollowConnectionDialog",
                             "The connection settings could not be saved to \"%1\":\n%2\n\n"
                             "They stay as they were.")
                             .arg(QDir::toNativeSeparators(m_dir.filePath(FollowSettingsFileName)),
                                  written.error));
        reject();
        return;
    }
    // Reached only after the write succeeded, so settings() never reports a choice that the file
    // does not hold.
    m_settings = chosen;
    m_saved = true;
    accept();
}

} // namespace dialtaly
