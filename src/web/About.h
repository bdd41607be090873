// SPDX-License-Identifier: GPL-3.0-or-later
// The About box: the program's name and version, its stopwatch, who wrote and distributes it.
#pragma once

#include <QDialog>

namespace dialtaly {

class About : public QDialog {
    Q_OBJECT

public:
    explicit About(QWidget* parent = nullptr);
};

} // namespace dialtaly
