// SPDX-License-Identifier: GPL-3.0-or-later
#include "ReaderParts.h"

#include <QAccessible>
#include <QAccessibleValueInterface>
#include <QAccessibleWidget>
#include <QCoreApplication>
#include <QLabel>
#include <QVariant>
#include <QWidget>

namespace dialtaly {

namespace {

// Decides what a screen reader hears of a widget from two dynamic properties kept on the widget
// itself. setReaderPart writes the part and drops any interface made earlier; when Qt next asks
// for one, readerFace reads the part and makes the matching face. setBarShare and showFigureName
// store a new value first and then announce it through tellReader. Panels are the faces that
// choose their children, so parts marked Merged drop out there.
const char* const PartProperty = "dialtalyReaderPart";
const char* const ShareProperty = "dialtalyBarShare";

// One listener for the whole program, null until setReaderListener sets it.
ReaderListener listener = nullptr;

void tellReader(QAccessibleEvent* event)
{
    // The listener runs at once, before Qt gets the event. The callers here build their events on
    // the stack, so a listener must not keep the pointer.
    if (listener)
        listener(event);
    QAccessible::updateAccessibility(event);
}

ReaderPart partOf(const QObject* object)
{
    // An unset property converts to 0, which is Heading, so callers check hasPart first.
    return static_cast<ReaderPart>(object->property(PartProperty).toInt());
}

bool hasPart(const QObject* object)
{
    return object->property(PartProperty).isValid();
}

// Whether the window shows none of the widget: it lies beyond the window's edge, or a
// sibling raised over it covers all it holds.
bool outOfSight(const QWidget* widget)
{
    const QWidget* top = widget->window();
    // Both rectangles are in the window's coordinates. Sharing a single pixel with the window is
    // enough to count as in sight.
    if (!QRect(widget->mapTo(top, QPoint(0, 0)), widget->size()).intersects(top->rect()))
        return true;
    const QWidget* parent = widget->parentWidget();
    if (!parent)
        return false;
    // Qt keeps children in stacking order, bottom first, and raise() moves a widget to the end.
    // Only siblings met after the widget itself can therefore cover it.
    bool above = false;
    for (const QObject* child : parent->children()) {
        if (child == widget) {
            above = true;
            continue;
        }
        const auto* sibling = qobject_cast<const QWidget*>(child);
        // childrenRect is in the widget's own coordinates; adding its position puts it in the
        // parent's, where the sibling's geometry lies. A widget at (10, 20) whose children start
        // at (5, 5) is tested from (15, 25). Only what the children occupy must be covered, not
        // the widget's empty margins. With no visible children the rectangle is null, nothing
        // contains it, and the widget counts as in sight.
        if (above && sibling && !sibling->isHidden() &&
            sibling->geometry().contains(widget->childrenRect().translated(widget->pos())))
            return true;
    }
    return false;
}

class HeadingFace : public QAccessibleWidget {
public:
    explicit HeadingFace(QWidget* widget) : QAccessibleWidget(widget, QAccessible::Heading) {}
};

// Gives the label's text as the value, without surrounding blanks, beside the name that
// showFigureName sets. Other texts come from Qt.
class FigureFace : public QAccessibleWidget {
public:
    explicit FigureFace(QWidget* widget) : QAccessibleWidget(widget, QAccessible::StaticText) {}
    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Value)
            if (const auto* label = qobject_cast<const QLabel*>(widget()))
                return label->text().trimmed();
        return QAccessibleWidget::text(t);
    }
};

// With a stored share of 40 the value text is "40%" and currentValue is 40, on a scale of 0 to
// 100. Before setBarShare is first called the share reads as 0.
class BarFace : public QAccessibleWidget, public QAccessibleValueInterface {
public:
    explicit BarFace(QWidget* widget) : QAccessibleWidget(widget, QAccessible::ProgressBar) {}

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Value)
            //: A bar's share, as a screen reader reads it.
            return QCoreApplication::translate("ThisMonthPanel", "%1%").arg(share());
        return QAccessibleWidget::text(t);
    }
    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        state.readOnly = true;
        return state;
    }
    void* interface_cast(QAccessible::InterfaceType type) override
    {
        // Qt reaches the number and its range through this cast; without it a reader would get
        // only the text.
        if (type == QAccessible::ValueInterface)
            return static_cast<QAccessibleValueInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    QVariant currentValue() const override { return share(); }
    // The bar only reports, so a reader's attempt to set it changes nothing, in line with the
    // readOnly state.
    void setCurrentValue(const QVariant&) override {}
    QVariant maximumValue() const override { return 100; }
    QVariant minimumValue() const override { return 0; }
    QVariant minimumStepSize() const override { return 1; }

private:
    int share() const { return widget()->property(ShareProperty).toInt(); }
};

// Marked invisible for a reader that reaches the widget directly; PanelFace also leaves it out of
// its children.
class MergedFace : public QAccessibleWidget {
public:
    explicit MergedFace(QWidget* widget) : QAccessibleWidget(widget, QAccessible::ProgressBar) {}
    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        state.invisible = true;
        return state;
    }
};

// childCount, child and indexOfChild must agree on one numbering, so all three go through
// shownChildren. The list is made anew at each call, because children may be shown or hidden
// between calls.
class PanelFace : public QAccessibleWidget {
public:
    explicit PanelFace(QWidget* widget) : QAccessibleWidget(widget, QAccessible::Grouping) {}

    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        if (outOfSight(widget()))
            state.invisible = true;
        return state;
    }
    int childCount() const override { return int(shownChildren().size()); }
    QAccessibleInterface* child(int index) const override
    {
        const QList<QWidget*> children = shownChildren();
        if (index < 0 || index >= children.size())
            return nullptr;
        return QAccessible::queryAccessibleInterface(children[index]);
    }
    int indexOfChild(const QAccessibleInterface* child) const override
    {
        if (!child || !child->object())
            return -1;
        // An object that is no widget casts to null, which the list does not hold, so the answer
        // is -1 as for a child left out.
        return int(shownChildren().indexOf(qobject_cast<QWidget*>(child->object())));
    }

private:
    // The children a reader meets: those not hidden, and not the boxes drawn over a bar.
    QList<QWidget*> shownChildren() const
    {
        QList<QWidget*> shown;
        for (QObject* object : widget()->children()) {
            auto* child = qobject_cast<QWidget*>(object);
            if (child && !child->isWindow() && !child->isHidden() &&
                !(hasPart(child) && partOf(child) == ReaderPart::Merged))
                shown << child;
        }
        return shown;
    }
};

QAccessibleInterface* readerFace(const QString&, QObject* object)
{
    auto* widget = qobject_cast<QWidget*>(object);
    // Returning null leaves the widget to Qt's other factories, so unmarked widgets keep their
    // usual interface.
    if (!widget || !hasPart(widget))
        return nullptr;
    switch (partOf(widget)) {
    case ReaderPart::Heading:
        return new HeadingFace(widget);
    case ReaderPart::Figure:
        return new FigureFace(widget);
    case ReaderPart::Bar:
        return new BarFace(widget);
    case ReaderPart::Merged:
        return new MergedFace(widget);
    case ReaderPart::Panel:
        return new PanelFace(widget);
    }
    return nullptr;
}

} // namespace

void setReaderPart(QWidget* widget, ReaderPart part)
{
    // Qt keeps the first interface it makes for a widget, from the factories it has then.
    static const bool installed = [] {
        QAccessible::installFactory(readerFace);
        return true;
    }();
    Q_UNUSED(installed);
    // The part is stored before the query below, since that query itself makes an interface when
    // there is none. Whichever one it finds is deleted, and the next request goes through
    // readerFace with the new part.
    widget->setProperty(PartProperty, static_cast<int>(part));
    // An interface made already, as setting a label's text may make one, gives way to the
    // part's own.
    if (QAccessibleInterface* made = QAccessible::queryAccessibleInterface(widget))
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(made));
}

void setBarShare(QWidget* bar, int percent, const QString& words)
{
    // The first call finds no property, which differs from any number, so even a first share of 0
    // is announced.
    if (bar->property(ShareProperty) != QVariant(percent)) {
        // Stored before the event goes out, so whoever reads the bar on hearing it gets the new
        // share.
        bar->setProperty(ShareProperty, percent);
        QAccessibleValueChangeEvent event(bar, percent);
        tellReader(&event);
    }
    if (bar->accessibleDescription() != words) {
        bar->setAccessibleDescription(words);
        QAccessibleEvent event(bar, QAccessible::DescriptionChanged);
        tellReader(&event);
    }
}

void showFigureName(QWidget* figure, const QString& name)
{
    // Callers may set all names at every tick; an unchanged name ends here without an event.
    if (figure->accessibleName() == name)
        return;
    figure->setAccessibleName(name);
    // Qt does not tell of a name set by itself.
    QAccessibleEvent event(figure, QAccessible::NameChanged);
    tellReader(&event);
}

// Returning the old listener lets a caller put it back afterwards; null turns listening off.
ReaderListener setReaderListener(ReaderListener newListener)
{
    const ReaderListener old = listener;
    listener = newListener;
    return old;
}

} // namespace dialtaly
