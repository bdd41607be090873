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
        // A note beside a refused entry comes and goes by itself; it takes no focus.
        if (sibling == panel || sibling->isWindow() || qobject_cast<EntryNote*>(sibling) ||
            !sibling->isVisibleTo(page) || !panel->geometry().contains(sibling->geometry()))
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
        sibling->show();
    }
}

} // namespace dialtaly
