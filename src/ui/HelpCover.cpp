// SPDX-License-Identifier: GPL-3.0-or-later
#include "HelpCover.h"

#include "EntryNote.h"

#include <QWidget>

namespace dialtaly {

namespace {

const char* const CoveredProperty = "dialtalyCoveredByHelp";

} // namespace

void showHelpOver(QWidget* panel)
{
    QWidget* page = panel->parentWidget();
    for (QWidget* sibling : page->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        // A note beside a refused entry may stand beside the panel, speaking of a box the
        // panel hides: it steps aside too, wherever it is.
        const bool note = qobject_cast<EntryNote*>(sibling) != nullptr;
        if (sibling == panel || sibling->isWindow() || !sibling->isVisibleTo(page) ||
            (!note && !panel->geometry().contains(sibling->geometry())))
            continue;
        sibling->setProperty(CoveredProperty, true);
        sibling->hide();
    }
    panel->show();
    panel->raise();
}

void hideHelpOver(QWidget* panel)
{
    panel->hide();
    QWidget* page = panel->parentWidget();
    for (QWidget* sibling : page->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (!sibling->property(CoveredProperty).toBool())
            continue;
        sibling->setProperty(CoveredProperty, QVariant());
        // Unless it was dismissed meanwhile.
        if (const auto* note = qobject_cast<EntryNote*>(sibling); note && !note->refusing())
            continue;
        sibling->show();
    }
}

} // namespace dialtaly
