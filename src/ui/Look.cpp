// SPDX-License-Identifier: GPL-3.0-or-later
#include "Look.h"

#include "Twips.h"

#include <QApplication>
#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QStringList>
#include <QVBoxLayout>
#include <QWidget>

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>
#include <vector>

namespace dialtaly {

namespace {

// Picks colours for a palette, keeps widgets painted in them, and builds or adjusts the labels,
// help panels and text boxes that use them. Luminance feeds the contrast ratio, which readableOn
// uses to lighten or darken a colour; colourFor then turns a Role into a colour. setTextColour,
// setBackground and followPalette store their request in the one PaletteFollower that each widget
// owns as a child, and the follower repeats the work on each palette change. Colours are worked
// out from the application's palette, never from the widget's, so results don't feed back into the
// next choice.
double relativeLuminance(const QColor& colour)
{
    const auto linear = [](double c) {
        return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    const QColor rgb = colour.toRgb();
    return 0.2126 * linear(rgb.redF()) + 0.7152 * linear(rgb.greenF()) +
           0.0722 * linear(rgb.blueF());
}

// A share of 0 gives from and 1 gives to, each channel rounded by itself: from 0 towards 255 with
// share 0.15 gives qRound(38.25) = 38. Alpha is not carried over, so the result is opaque.
QColor mixed(const QColor& from, const QColor& to, double share)
{
    const auto channel = [share](int a, int b) { return a + qRound((b - a) * share); };
    return QColor(channel(from.red(), to.red()), channel(from.green(), to.green()),
                  channel(from.blue(), to.blue()));
}

// Keeps a widget in the colours of its roles: they are chosen again whenever its palette or
// the application's changes, as when the desktop's theme goes dark while the program runs.
class PaletteFollower final : public QObject {
public:
    // Finds the widget's follower or makes it. One per widget lets a later role replace an earlier
    // one and lets text and background be set in the same palette. The cast is dynamic_cast
    // because the class has no Q_OBJECT for qobject_cast to use.
    static PaletteFollower& of(QWidget* widget)
    {
        for (QObject* child : widget->children())
            if (auto* follower = dynamic_cast<PaletteFollower*>(child))
                return *follower;
        return *new PaletteFollower(widget);
    }

    std::optional<Role> text;
    std::optional<Role> background;
    std::vector<std::function<void()>> extras;

    void apply()
    {
        // Setting the widget's palette sends it a palette change of its own.
        if (m_applying)
            return;
        m_applying = true;
        if (text || background) {
            // The application's palette, not the widget's: the latter already holds colours set
            // here, and would make the dark or light test judge its own result.
            const QPalette current = paletteFor(m_widget);
            // Only the roles set here are the widget's own; the rest come from its parent.
            QPalette palette = m_widget->palette();
            // With the mask cleared, only the setColor calls below mark a role as the widget's
            // own, so a role that is not set here goes on following the parent.
            palette.setResolveMask(0);
            if (text) {
                const QColor colour = colourFor(*text, current);
                palette.setColor(QPalette::WindowText, colour);
                palette.setColor(QPalette::Text, colour);
            }
            if (background)
                palette.setColor(QPalette::Window, colourFor(*background, current));
            m_widget->setPalette(palette);
        }
        // The extras run after the roles are set and still under m_applying, so a palette change
        // one of them makes to this widget does not start apply again.
        for (const auto& extra : extras)
            extra();
        m_applying = false;
    }

protected:
    // Returning false lets the widget handle the event as usual; the filter only listens.
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == m_widget && (event->type() == QEvent::PaletteChange ||
                                    event->type() == QEvent::ApplicationPaletteChange))
            apply();
        return false;
    }

private:
    // The widget is the parent, which lets of() find the follower among the children and deletes
    // it with the widget, so m_widget stays valid while the follower lives.
    explicit PaletteFollower(QWidget* widget) : QObject(widget), m_widget(widget)
    {
        widget->installEventFilter(this);
    }

    QWidget* m_widget;
    bool m_applying = false;
};

} // namespace

bool isDark(const QPalette& palette)
{
    // Equal luminance counts as light.
    return relativeLuminance(palette.color(QPalette::Window)) <
           relativeLuminance(palette.color(QPalette::WindowText));
}

double contrastRatio(const QColor& a, const QColor& b)
{
    const double la = relativeLuminance(a);
    const double lb = relativeLuminance(b);
    // The 0.05 keeps the divisor above zero; white on black gives 1.05 / 0.05 = 21.
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QColor readableOn(const QColor& colour, const QColor& background, double ratio)
{
    const QColor towards =
        contrastRatio(Qt::white, background) >= contrastRatio(Qt::black, background) ? Qt::white
                                                                                     : Qt::black;
    constexpr int Steps = 40;
    for (int step = 0; step < Steps; ++step) {
        const QColor candidate = mixed(colour, towards, static_cast<double>(step) / Steps);
        if (contrastRatio(candidate, background) >= ratio)
            return candidate;
    }
    return towards;
}

QPalette paletteFor(const QWidget* widget)
{
    return QApplication::palette(widget);
}

// On a light palette the first switch answers from fixed colours; on a dark one the second works
// most of them out from the window and text colours.
QColor colourFor(Role role, const QPalette& palette)
{
    const QColor window = palette.color(QPalette::Window);
    const QColor text = palette.color(QPalette::WindowText);
    if (!isDark(palette)) {
        switch (role) {
        case Role::NoteText:
        case Role::TitleText:
            return colours::darkBlue;
        case Role::PanelBackground:
            return colours::lightGrey;
        case Role::LinkText:
        case Role::BarBorder:
        case Role::PaceMark:
        case Role::PaceMarkEdge:
            return colours::black;
        case Role::LitLinkText:
            return colours::lightBlue;
        case Role::LeftBar:
            return colours::green;
        case Role::SpentBar:
            return colours::red;
        case Role::EtchShadow:
            return colours::darkGrey;
        case Role::EtchLight:
            return colours::white;
        // The heading and announcement roles bring their own background, so they leave here for
        // the second switch, which gives them the same colours on light and dark palettes.
        default:
            break;
        }
    }
    switch (role) {
    case Role::NoteText:
    case Role::TitleText:
        // The navy of the light palette, made pale.
        return readableOn(QColor(150, 180, 255), window);
    case Role::HeadingText:
        return colours::white;
    case Role::HeadingBackground:
        return colours::headingGrey;
    case Role::PanelBackground: {
        // A shade off the window, which its text still stands out from.
        for (int percent = 15; percent > 0; percent -= 5) {
            // Tries 15, 10, then 5 percent towards the text, keeping the first shade that passes.
            // White text on a black window takes the first, grey 38, at about 15:1.
            const QColor shade = mixed(window, text, percent / 100.0);
            if (contrastRatio(text, shade) >= 4.5)
                return shade;
        }
        return window;
    }
    case Role::AnnouncementBackground:
        return colours::announcementGrey;
    case Role::AnnouncementText:
        return colours::cyan;
    case Role::LinkText:
    case Role::PaceMarkEdge:
        return readableOn(text, window);
    case Role::LitLinkText:
        return readableOn(QColor(120, 170, 255), window);
    case Role::LeftBar:
        return readableOn(colours::green, window);
    case Role::SpentBar:
        return readableOn(colours::red, window);
    case Role::BarBorder:
    case Role::PaceMark:
        // Black parts the bars from each other and the mark from them, and the bars are
        // light enough for it.
        return colours::black;
    case Role::EtchShadow:
        // The factors are percentages of brightness: a window of grey 48 gets a shadow of 30 (48 /
        // 1.6) and a light of 72 (48 × 1.5).
        return window.darker(160);
    case Role::EtchLight:
        return window.lighter(150);
    }
    // Each role has returned by now; one added to Role without a case here would get the plain
    // text colour.
    return text;
}

QLabel* placeLabel(QWidget* parent, const QString& objectName, const QString& text, int x, int y,
                   int width, int height)
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(objectName);
    label->setGeometry(twipsRect(x, y, width, height));
    return label;
}

QLabel* wrappedLabel(QWidget* parent, const QString& text)
{
    auto* label = new QLabel(text, parent);
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    return label;
}

// The parent owns the panel, and the panel its labels and button. closeButton must not be null, as
// it is written to unconditionally. The button's click is not connected here.
QFrame* helpPanel(QWidget* parent, const QString& objectName, int x, int y, int width, int height,
                  const QStringList& texts, QPushButton** closeButton)
{
    auto* panel = new QFrame(parent);
    panel->setObjectName(objectName);
    panel->setFrameStyle(QFrame::Box | QFrame::Raised);
    setBackground(panel, Role::PanelBackground);
    panel->setGeometry(twipsRect(x, y, width, height));
    auto* layout = new QVBoxLayout(panel);
    layout->setSpacing(twips(90));
    for (const QString& text : texts)
        layout->addWidget(wrappedLabel(panel, text));
    layout->addStretch();
    auto* close = new QPushButton(QCoreApplication::translate("Look", "C&lose"), panel);
    close->setObjectName(QStringLiteral("Command4"));
    close->setFixedSize(twipsSize(1215, 360));
    layout->addWidget(close, 0, Qt::AlignRight);
    // A longer translation takes the room between the paragraphs before a paragraph is cut.
    const QMargins margins = layout->contentsMargins();
    // The width left to a paragraph inside frame and margins, which decides how many lines it
    // wraps to.
    const int across = panel->contentsRect().width() - margins.left() - margins.right();
    int needed = close->height() + margins.top() + margins.bottom();
    for (const QLabel* label : panel->findChildren<QLabel*>())
        needed += label->heightForWidth(across);
    // There is one gap after each text, the last one before the button. With three texts, a
    // spacing of 6 and 12 pixels of room, 18 is too much, so the spacing becomes 4; it never goes
    // below 2. The test for gaps also keeps an empty list from dividing by zero.
    const int gaps = static_cast<int>(texts.size());
    const int room = panel->contentsRect().height() - needed;
    if (gaps > 0 && room < gaps * layout->spacing())
        layout->setSpacing(std::max(2, room / gaps));
    panel->hide();
    *closeButton = close;
    return panel;
}

// The first call stores the box's limit in a property and connects the handler once; later calls
// reuse both. With a limit of 10 and a text of 14 the box allows 14; cut by the user to 12 it
// allows 12, and from 10 down it stays at 10.
void showWhole(QLineEdit* box, const QString& text)
{
    static const char* const typingLimit = "typingLimit";
    if (!box->property(typingLimit).isValid()) {
        box->setProperty(typingLimit, box->maxLength());
        // textEdited comes from the user's edits only, so the setText below does not set this off.
        QObject::connect(box, &QLineEdit::textEdited, box, [box] {
            const int limit =
                std::max(box->property(typingLimit).toInt(), static_cast<int>(box->text().size()));
            if (box->maxLength() <= limit)
                return;
            // Changing the limit puts the cursor at the end; keep it where the user is.
            const int cursor = box->cursorPosition();
            box->setMaxLength(limit);
            box->setCursorPosition(cursor);
        });
    }
    // The limit must be raised before the text is set, or setText would cut the text to the old
    // limit.
    box->setMaxLength(std::max(box->property(typingLimit).toInt(), static_cast<int>(text.size())));
    box->setText(text);
}

void setTextColour(QWidget* widget, Role role)
{
    PaletteFollower& follower = PaletteFollower::of(widget);
    follower.text = role;
    follower.apply();
}

void setBackground(QWidget* widget, Role role)
{
    PaletteFollower& follower = PaletteFollower::of(widget);
    follower.background = role;
    // Without this a plain child widget would not paint its Window colour.
    widget->setAutoFillBackground(true);
    follower.apply();
}

void followPalette(QWidget* widget, std::function<void()> apply)
{
    PaletteFollower& follower = PaletteFollower::of(widget);
    follower.extras.push_back(std::move(apply));
    // Only the new callback runs now; earlier ones wait for the next apply.
    follower.extras.back()();
}

void styleHeading(QLabel* label)
{
    QFont font = label->font();
    font.setBold(true);
    label->setFont(font);
    setTextColour(label, Role::HeadingText);
    setBackground(label, Role::HeadingBackground);
    label->setFrameStyle(QFrame::Box | QFrame::Plain);
    label->setAlignment(Qt::AlignCenter);
}

void styleNote(QLabel* label)
{
    QFont font = label->font();
    // Needs a font sized in points, and shrinks again on each call: 10 becomes 8.5, then 7.225.
    font.setPointSizeF(font.pointSizeF() * 0.85);
    label->setFont(font);
    setTextColour(label, Role::NoteText);
}

void centreOnScreen(QWidget* window)
{
    const QScreen* screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect area = screen->geometry();
    // The frame counts as part of the size, and the screen's origin is added so that a second
    // screen works too: 400 wide on a 1920 screen starts 760 from its left edge.
    const QSize size = window->frameGeometry().size();
    window->move(area.x() + (area.width() - size.width()) / 2,
                 area.y() + (area.height() - size.height()) / 2);
}

} // namespace dialtaly
