// SPDX-License-Identifier: GPL-3.0-or-later
// The decorative picture down the left side of the editor windows: a dark-blue panel with a
// telephone and a modem's signal. The owner sets its geometry.
#pragma once

#include <QWidget>

namespace dialtaly {

class PictureStrip : public QWidget {
public:
    explicit PictureStrip(QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;
};

} // namespace dialtaly
