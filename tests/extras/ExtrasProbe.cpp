// SPDX-License-Identifier: GPL-3.0-or-later
// Takes the charts and printing as the program does, from wherever this copy of it is run:
// prints "loaded", or why not and exits with 1.
#include "extras/ExtrasLoader.h"

#include <QCoreApplication>
#include <QTextStream>

int main(int argc, char** argv)
{
    const QCoreApplication app(argc, argv);
    QTextStream out(stdout);
    QString error;
    if (!dialtaly::loadExtras(&error,
                              dialtaly::extrasFolder(QCoreApplication::applicationDirPath()))) {
        out << error << Qt::endl;
        return 1;
    }
    out << "loaded" << Qt::endl;
    return 0;
}
