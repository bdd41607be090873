// Colours, fonts and small building helpers shared by the program's windows.
#pragma once

#include <QColor>
#include <QString>
#include <QStringList>

class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;

namespace dialtaly {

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
} // namespace colours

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
void setTextColour(QWidget* widget, const QColor& colour);
void setBackground(QWidget* widget, const QColor& colour);

// Centres a top-level window on its screen.
void centreOnScreen(QWidget* window);

} // namespace dialtaly
