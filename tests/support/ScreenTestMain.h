// SPDX-License-Identifier: GPL-3.0-or-later
// The main() of a widgets test that needs one offscreen screen of a known size, set up through
// the offscreen platform's configuration file, with the environment of every widgets test.
#pragma once

#include "TestEnvironment.h"

#include <QApplication>
#include <QFile>
#include <QRect>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace dialtaly::test {

inline int runTestsOnScreen(int argc, char** argv, const QRect& screen)
{
    pinTestEnvironment();
    const QTemporaryDir folder;
    QFile screens(folder.filePath(QStringLiteral("screens.json")));
    if (!screens.open(QIODevice::WriteOnly) ||
        screens.write(QStringLiteral("{\"screens\": [{\"name\": \"test\", \"x\": %1, \"y\": %2, "
                                     "\"width\": %3, \"height\": %4, \"logicalDpi\": 96}]}")
                          .arg(screen.x())
                          .arg(screen.y())
                          .arg(screen.width())
                          .arg(screen.height())
                          .toUtf8()) < 0)
        return 2;
    screens.close();
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + QFile::encodeName(screens.fileName()));
    const QTemporaryDir dataHome;
    qputenv("XDG_DATA_HOME", QFile::encodeName(dataHome.path()));
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}

} // namespace dialtaly::test
