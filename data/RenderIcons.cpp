// SPDX-License-Identifier: GPL-3.0-or-later
// Draws the program's icon into PNG files for the installed icon theme, with the drawing the
// window icon uses: render_icons <folder> <size>... writes <folder>/<size>.png for each size.
#include "ui/AppIcon.h"

#include <QDir>
#include <QGuiApplication>
#include <QPixmap>

#include <cstdio>

int main(int argc, char** argv)
{
    // A build step: no window system is needed or wanted.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QStringList arguments = QGuiApplication::arguments();
    if (arguments.size() < 3) {
        std::fprintf(stderr, "usage: render_icons <folder> <size>...\n");
        return 2;
    }
    const QDir folder(arguments[1]);
    for (qsizetype n = 2; n < arguments.size(); ++n) {
        bool ok = false;
        const int size = arguments[n].toInt(&ok);
        const QString path = folder.filePath(arguments[n] + QStringLiteral(".png"));
        if (!ok || size <= 0 || !dialtaly::appPicture(size).save(path, "PNG")) {
            std::fprintf(stderr, "render_icons: could not write %s\n", qPrintable(path));
            return 1;
        }
    }
    return 0;
}
