// SPDX-License-Identifier: GPL-3.0-or-later
// What a screen reader meets in a window: its accessible tree walked through Qt's QAccessible
// interfaces, the way the desktop's accessibility bridge hands it on, each object with its
// role, name, value, text and whether it takes the keyboard's focus.
//
//     const auto nodes = test::accessibleTree(window);
//     for (const test::AccessibleNode& node : nodes)
//         if (test::announcedWithoutName(node))
//             ADD_FAILURE() << test::describe(node);
//
// Only what a reader is shown is walked: objects marked invisible or offscreen are left out
// with all below them, unless the walk is asked to keep them.
#pragma once

#include <QAccessible>
#include <QAccessibleInterface>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <ostream>
#include <string>
#include <vector>

namespace dialtaly::test {

struct AccessibleNode {
    QAccessible::Role role = QAccessible::NoRole;
    QString name;
    QString description;
    // The value interface's current value, or else the Value text (a slider's, a progress
    // bar's, a spin box's, or a label's that was given one).
    QString value;
    // The text interface's whole text, where there is one (edit boxes, and labels that give it).
    QString text;
    bool focusable = false;
    bool invisible = false;
    bool editable = false;
    // The object behind it (null for a child without one, as a list's item), and the object
    // names from the top down, "Main/Frame1/Label10", to say where a failure is.
    QObject* object = nullptr;
    QString path;
    // The depth in the tree, the walk's top at 0, and the node's parent's place in the list.
    int depth = 0;
    int parent = -1;
};

// A role's name as the desktop's accessibility bus spells it (push button, label, ...).
inline QString roleName(QAccessible::Role role)
{
    switch (role) {
    case QAccessible::NoRole:
        return QStringLiteral("no role");
    case QAccessible::TitleBar:
        return QStringLiteral("title bar");
    case QAccessible::MenuBar:
        return QStringLiteral("menu bar");
    case QAccessible::ScrollBar:
        return QStringLiteral("scroll bar");
    case QAccessible::Grip:
        return QStringLiteral("grip");
    case QAccessible::Sound:
        return QStringLiteral("sound");
    case QAccessible::Cursor:
        return QStringLiteral("cursor");
    case QAccessible::Caret:
        return QStringLiteral("caret");
    case QAccessible::AlertMessage:
        return QStringLiteral("alert");
    case QAccessible::Window:
        return QStringLiteral("window");
    case QAccessible::Client:
        return QStringLiteral("filler");
    case QAccessible::PopupMenu:
        return QStringLiteral("popup menu");
    case QAccessible::MenuItem:
        return QStringLiteral("menu item");
    case QAccessible::ToolTip:
        return QStringLiteral("tool tip");
    case QAccessible::Application:
        return QStringLiteral("application");
    case QAccessible::Document:
        return QStringLiteral("document");
    case QAccessible::Pane:
        return QStringLiteral("panel");
    case QAccessible::Chart:
        return QStringLiteral("chart");
    case QAccessible::Dialog:
        return QStringLiteral("dialog");
    case QAccessible::Border:
        return QStringLiteral("border");
    case QAccessible::Grouping:
        return QStringLiteral("grouping");
    case QAccessible::Separator:
        return QStringLiteral("separator");
    case QAccessible::ToolBar:
        return QStringLiteral("tool bar");
    case QAccessible::StatusBar:
        return QStringLiteral("status bar");
    case QAccessible::Table:
        return QStringLiteral("table");
    case QAccessible::ColumnHeader:
        return QStringLiteral("column header");
    case QAccessible::RowHeader:
        return QStringLiteral("row header");
    case QAccessible::Column:
        return QStringLiteral("column");
    case QAccessible::Row:
        return QStringLiteral("row");
    case QAccessible::Cell:
        return QStringLiteral("table cell");
    case QAccessible::Link:
        return QStringLiteral("link");
    case QAccessible::HelpBalloon:
        return QStringLiteral("help balloon");
    case QAccessible::Assistant:
        return QStringLiteral("assistant");
    case QAccessible::List:
        return QStringLiteral("list");
    case QAccessible::ListItem:
        return QStringLiteral("list item");
    case QAccessible::Tree:
        return QStringLiteral("tree");
    case QAccessible::TreeItem:
        return QStringLiteral("tree item");
    case QAccessible::PageTab:
        return QStringLiteral("page tab");
    case QAccessible::PropertyPage:
        return QStringLiteral("property page");
    case QAccessible::Indicator:
        return QStringLiteral("indicator");
    case QAccessible::Graphic:
        return QStringLiteral("image");
    case QAccessible::StaticText:
        return QStringLiteral("label");
    case QAccessible::EditableText:
        return QStringLiteral("text");
    case QAccessible::Button:
        return QStringLiteral("push button");
    case QAccessible::CheckBox:
        return QStringLiteral("check box");
    case QAccessible::RadioButton:
        return QStringLiteral("radio button");
    case QAccessible::ComboBox:
        return QStringLiteral("combo box");
    case QAccessible::ProgressBar:
        return QStringLiteral("progress bar");
    case QAccessible::Dial:
        return QStringLiteral("dial");
    case QAccessible::HotkeyField:
        return QStringLiteral("hotkey field");
    case QAccessible::Slider:
        return QStringLiteral("slider");
    case QAccessible::SpinBox:
        return QStringLiteral("spin button");
    case QAccessible::Canvas:
        return QStringLiteral("canvas");
    case QAccessible::Animation:
        return QStringLiteral("animation");
    case QAccessible::Equation:
        return QStringLiteral("math");
    case QAccessible::ButtonDropDown:
        return QStringLiteral("drop down button");
    case QAccessible::ButtonMenu:
        return QStringLiteral("menu button");
    case QAccessible::ButtonDropGrid:
        return QStringLiteral("grid button");
    case QAccessible::Whitespace:
        return QStringLiteral("white space");
    case QAccessible::PageTabList:
        return QStringLiteral("page tab list");
    case QAccessible::Clock:
        return QStringLiteral("clock");
    case QAccessible::Splitter:
        return QStringLiteral("split pane");
    case QAccessible::LayeredPane:
        return QStringLiteral("layered pane");
    case QAccessible::Terminal:
        return QStringLiteral("terminal");
    case QAccessible::Desktop:
        return QStringLiteral("desktop frame");
    case QAccessible::Paragraph:
        return QStringLiteral("paragraph");
    case QAccessible::WebDocument:
        return QStringLiteral("document web");
    case QAccessible::Section:
        return QStringLiteral("section");
    case QAccessible::Notification:
        return QStringLiteral("notification");
    case QAccessible::ColorChooser:
        return QStringLiteral("color chooser");
    case QAccessible::Footer:
        return QStringLiteral("footer");
    case QAccessible::Form:
        return QStringLiteral("form");
    case QAccessible::Heading:
        return QStringLiteral("heading");
    case QAccessible::Note:
        return QStringLiteral("comment");
    case QAccessible::ComplementaryContent:
        return QStringLiteral("landmark");
    default:
        return QStringLiteral("role %1").arg(int(role));
    }
}

namespace accessible_tree {

inline QString objectLabel(const QAccessibleInterface& face)
{
    QObject* object = face.object();
    if (!object)
        return QStringLiteral("(%1)").arg(roleName(face.role()));
    if (!object->objectName().isEmpty())
        return object->objectName();
    return QString::fromLatin1(object->metaObject()->className());
}

inline QString valueOf(QAccessibleInterface& face)
{
    if (QAccessibleValueInterface* value = face.valueInterface()) {
        const QVariant current = value->currentValue();
        if (current.isValid())
            return current.toString();
    }
    return face.text(QAccessible::Value);
}

inline QString textOf(QAccessibleInterface& face)
{
    if (QAccessibleTextInterface* text = face.textInterface())
        return text->text(0, text->characterCount());
    return QString();
}

inline void walk(QAccessibleInterface* face, int depth, int parent, const QString& above,
                 bool keepInvisible, std::vector<AccessibleNode>& nodes)
{
    if (!face || !face->isValid())
        return;
    const QAccessible::State state = face->state();
    const bool hidden = state.invisible || state.offscreen;
    if (hidden && !keepInvisible)
        return;

    AccessibleNode node;
    node.role = face->role();
    node.name = face->text(QAccessible::Name);
    node.description = face->text(QAccessible::Description);
    node.value = valueOf(*face);
    node.text = textOf(*face);
    node.focusable = state.focusable;
    node.invisible = hidden;
    node.editable = state.editable && !state.readOnly;
    node.object = face->object();
    node.path =
        above.isEmpty() ? objectLabel(*face) : above + QLatin1Char('/') + objectLabel(*face);
    node.depth = depth;
    node.parent = parent;
    nodes.push_back(node);

    const int here = int(nodes.size()) - 1;
    const QString path = nodes.back().path;
    const int count = face->childCount();
    for (int n = 0; n < count; ++n)
        walk(face->child(n), depth + 1, here, path, keepInvisible, nodes);
}

} // namespace accessible_tree

// Every object a reader can reach from `top`, in the order the tree gives them (a parent
// before its children), `top` first.
inline std::vector<AccessibleNode> accessibleTree(QObject* top, bool keepInvisible = false)
{
    std::vector<AccessibleNode> nodes;
    accessible_tree::walk(QAccessible::queryAccessibleInterface(top), 0, -1, QString(),
                          keepInvisible, nodes);
    return nodes;
}

// The first node behind `object`, or null when the walk did not reach it.
inline const AccessibleNode* nodeOf(const std::vector<AccessibleNode>& nodes, const QObject* object)
{
    for (const AccessibleNode& node : nodes)
        if (node.object == object)
            return &node;
    return nullptr;
}

// The nodes whose object has that object name.
inline std::vector<const AccessibleNode*> nodesNamed(const std::vector<AccessibleNode>& nodes,
                                                     const QString& objectName)
{
    std::vector<const AccessibleNode*> found;
    for (const AccessibleNode& node : nodes)
        if (node.object && node.object->objectName() == objectName)
            found.push_back(&node);
    return found;
}

// What a reader says of a node: its name, then its value, or the text it shows where it has
// no value; a part the name already holds is not said twice.
inline QString spoken(const AccessibleNode& node)
{
    QStringList parts;
    if (!node.name.isEmpty())
        parts << node.name;
    const QString shown = node.value.isEmpty() ? node.text : node.value;
    if (!shown.isEmpty() && !node.name.contains(shown))
        parts << shown;
    return parts.join(QLatin1Char(' '));
}

// Roles of the objects that only hold others, which a reader passes over in silence.
inline bool isContainerRole(QAccessible::Role role)
{
    switch (role) {
    case QAccessible::Client:
    case QAccessible::Pane:
    case QAccessible::Grouping:
    case QAccessible::Border:
    case QAccessible::Whitespace:
    case QAccessible::Separator:
    case QAccessible::LayeredPane:
    case QAccessible::Splitter:
    case QAccessible::NoRole:
        return true;
    default:
        return false;
    }
}

// Roles a reader announces as a control the user works or reads a figure from: such an
// object without a name is read as "push button", "text 0000".
inline bool isControlRole(QAccessible::Role role)
{
    switch (role) {
    case QAccessible::Button:
    case QAccessible::CheckBox:
    case QAccessible::RadioButton:
    case QAccessible::ComboBox:
    case QAccessible::EditableText:
    case QAccessible::SpinBox:
    case QAccessible::Slider:
    case QAccessible::Dial:
    case QAccessible::ProgressBar:
    case QAccessible::ButtonDropDown:
    case QAccessible::ButtonMenu:
    case QAccessible::HotkeyField:
    case QAccessible::List:
    case QAccessible::Table:
    case QAccessible::Tree:
    case QAccessible::PageTab:
    case QAccessible::Link:
    case QAccessible::Chart:
    case QAccessible::Graphic:
    case QAccessible::Window:
    case QAccessible::Dialog:
        return true;
    default:
        return false;
    }
}

// Whether a reader would announce the node with nothing to say what it is: a control, a
// figure or a window without a name, or any focusable object without one (a label's own
// text is its name, so a label is left out unless it shows nothing at all while it takes
// the focus).
inline bool announcedWithoutName(const AccessibleNode& node)
{
    if (node.invisible || !node.name.trimmed().isEmpty())
        return false;
    if (isControlRole(node.role))
        return true;
    if (node.focusable && !isContainerRole(node.role))
        return node.role != QAccessible::StaticText || node.text.trimmed().isEmpty();
    return false;
}

// Whether a node that shows a figure carries it: a progress bar, slider, spin box or dial
// without a value, or a label whose name and value do not hold `figure`.
inline bool showsValue(const AccessibleNode& node, const QString& figure)
{
    return node.name.contains(figure) || node.value.contains(figure) || node.text.contains(figure);
}

// One line for a failure's message: "label 'Cost: £0.05' value '£0.05' at Main/Frame1/Label10".
inline std::string describe(const AccessibleNode& node)
{
    QString line = roleName(node.role) + QStringLiteral(" '") + node.name + QLatin1Char('\'');
    if (!node.value.isEmpty())
        line += QStringLiteral(" value '") + node.value + QLatin1Char('\'');
    if (!node.text.isEmpty() && node.text != node.name)
        line += QStringLiteral(" text '") + node.text + QLatin1Char('\'');
    if (!node.description.isEmpty())
        line += QStringLiteral(" description '") + node.description + QLatin1Char('\'');
    if (node.focusable)
        line += QStringLiteral(" focusable");
    line += QStringLiteral(" at ") + node.path;
    return line.toStdString();
}

inline std::ostream& operator<<(std::ostream& out, const AccessibleNode& node)
{
    return out << describe(node);
}

// The whole tree as lines indented by depth, for a failure's message or a look by hand.
inline std::string describe(const std::vector<AccessibleNode>& nodes)
{
    std::string all;
    for (const AccessibleNode& node : nodes)
        all += std::string(std::size_t(node.depth) * 2, ' ') + describe(node) + '\n';
    return all;
}

} // namespace dialtaly::test
