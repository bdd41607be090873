// SPDX-License-Identifier: GPL-3.0-or-later
// Colours, fonts and small building helpers shared by the program's windows.
#pragma once

#include <QColor>
#include <QPalette>
#include <QString>
#include <QStringList>

#include <functional>

class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;

namespace dialtaly {

// The program's colours on a light palette.
namespace colours {
inline const QColor darkGrey{128, 128, 128};
inline const QColor lightGrey{192, 192, 192};
inline const QColor darkBlue{0, 0, 128};
inline const QColor white{255, 255, 255};
inline const QColor black{0, 0, 0};
inline const QColor red{255, 0, 0};
inline const QColor green{0, 255, 0};
inline const QColor cyan{0, 255, 255};
inline const QColor lightBlue{0, 0, 255};
// Dark enough behind white words, and behind cyan ones, to be read.
inline const QColor headingGrey{112, 112, 112};
inline const QColor announcementGrey{90, 90, 90};
} // namespace colours

// What a colour is for. colourFor gives the colour of each under a palette.
enum class Role {
    NoteText,  // small notes: the minimum charge, the rate, the date
    TitleText, // the editors' titles, the budget question, the log's heading
    HeadingText,
    HeadingBackground,
    PanelBackground, // behind plain text: help panels, the log's column names, the web sites
    AnnouncementBackground,
    AnnouncementText,
    LinkText,
    LitLinkText,
    LeftBar,  // what is left of the free time or the budget
    SpentBar, // what is spent of them
    BarBorder,
    PaceMark,
    PaceMarkEdge, // around the mark on a dark palette, where black alone would not show
    EtchShadow,   // the dark and light halves of an etched dividing line
    EtchLight,
};

// A dark palette has a window darker than its text.
bool isDark(const QPalette& palette);
// The program's own colours on a light palette; on a dark one, colours of the same meaning
// that stand out by at least 4.5:1 from the window, or from their own background.
QColor colourFor(Role role, const QPalette& palette);
// The contrast ratio of two colours (WCAG 2): 1 for the same, 21 for black and white.
double contrastRatio(const QColor& a, const QColor& b);
// The colour mixed with white or black, whichever the background sets off better, just
// enough to stand out from the background by ratio.
QColor readableOn(const QColor& colour, const QColor& background, double ratio = 4.5);
// The palette a widget's colours are chosen for: the application's, which the program's own
// colours set on the widget and its parents do not change.
QPalette paletteFor(const QWidget* widget);

// A label placed in twips, with the given object name and text.
QLabel* placeLabel(QWidget* parent, const QString& objectName, const QString& text, int x, int y,
                   int width, int height);
// A plain-text label that wraps, for help texts laid out by a layout.
QLabel* wrappedLabel(QWidget* parent, const QString& text);
// The editors' help panel: the texts one under another and a "Close" button (Command4)
// at the bottom right, hidden at first. The Close button is returned through closeButton.
QFrame* helpPanel(QWidget* parent, const QString& objectName, int x, int y, int width, int height,
                  const QStringList& texts, QPushButton** closeButton);
// Puts a text of the program's into a box whole. The box's length limit is for typing: it
// grows to fit a longer text and shrinks back to the limit as the user edits that text.
void showWhole(QLineEdit* box, const QString& text);
// White bold text on dark grey, bordered: the panel headings.
void styleHeading(QLabel* label);
// Small dark-blue text.
void styleNote(QLabel* label);
// The widget's text, or its background, in the colour of the role for the palette in use,
// chosen anew whenever the palette changes. A later role replaces an earlier one.
void setTextColour(QWidget* widget, Role role);
void setBackground(QWidget* widget, Role role);
// Calls apply now, after the widget's roles are coloured, and again on each palette change.
void followPalette(QWidget* widget, std::function<void()> apply);

// Centres a top-level window on its screen.
void centreOnScreen(QWidget* window);

} // namespace dialtaly
