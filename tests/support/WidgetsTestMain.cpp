// SPDX-License-Identifier: GPL-3.0-or-later
// Test entry point for tests that need a QApplication (widgets on the offscreen platform).
#include "TestEnvironment.h"

#include <QApplication>
#include <QFile>
#include <QFont>
#include <QTemporaryDir>
#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    dialtaly::test::pinTestEnvironment();
    qputenv("QT_QPA_PLATFORM",
            qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    // A log a test deletes goes to a trash of the test's own, never to the user's.
    const QTemporaryDir dataHome;
    qputenv("XDG_DATA_HOME", QFile::encodeName(dataHome.path()));
    QApplication app(argc, argv);
    // The program's face where the desktop names none; tests of other fonts set theirs.
    QApplication::setFont(QFont(QStringLiteral("Arial"), 8));
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
