// SPDX-License-Identifier: GPL-3.0-or-later
// The follow gate's view of the windows: Qt's modal widgets.
#pragma once

#include "app/owners/FollowGate.h"

namespace dialtaly {

class WidgetModals final : public ModalWindows {
public:
    bool anyOpen() const override;
    void whenClosed(std::function<void()> then) override;
};

} // namespace dialtaly
