// SPDX-License-Identifier: GPL-3.0-or-later
// Test entry point for the rules, which need QtCore's application object and nothing more.
#include "TestEnvironment.h"

#include <QCoreApplication>
#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    dialtaly::test::pinTestEnvironment();
    QCoreApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
