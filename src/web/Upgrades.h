// SPDX-License-Identifier: GPL-3.0-or-later
// The contacts dialog: telephone, fax, postal address, the product's web site and the
// author's mail address as links, and news of the next version.
#pragma once

#include <QDialog>
#include <QString>

class QFrame;
class QLabel;

namespace dialtaly {

class Opener;
class Questions;

// Also opened by Help, "Go to Dialtaly website".
inline const QString ProductWebAddress = QStringLiteral("https://www.example.org/dialtaly/");
inline const QString AuthorMailAddress = QStringLiteral("dialtaly@example.org");

class Upgrades : public QDialog {
    Q_OBJECT

public:
    Upgrades(Opener& opener, Questions& questions, QWidget* parent = nullptr);

protected:
    // Hover and click on the two links; the frame's background clears the highlight.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildContacts();
    void buildAnnouncement();
    void highlight(QLabel* link);

    Opener& m_opener;
    Questions& m_questions;
    QFrame* m_frame = nullptr;    // Frame1
    QLabel* m_webLink = nullptr;  // Label3
    QLabel* m_mailLink = nullptr; // Label4
};

} // namespace dialtaly
