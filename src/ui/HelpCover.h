// SPDX-License-Identifier: GPL-3.0-or-later
// An editor's help panel lies over the page: while it is open, the controls it covers step
// aside, so that Tab and a screen reader meet the help alone and not the boxes under it.
#pragma once

class QWidget;

namespace dialtaly {

// Shows the panel over its siblings and hides those it covers whole, and a refused entry's
// note wherever it stands.
void showHelpOver(QWidget* panel);
// Hides the panel and shows again what it covered.
void hideHelpOver(QWidget* panel);

} // namespace dialtaly
