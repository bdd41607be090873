#include "Look.h"

#include "Twips.h"

#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QStringList>
#include <QVBoxLayout>
#include <QWidget>

#include <algorithm>

namespace dialtaly {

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

QFrame* helpPanel(QWidget* parent, const QString& objectName, int x, int y, int width, int height,
                  const QStringList& texts, QPushButton** closeButton)
{
    auto* panel = new QFrame(parent);
    panel->setObjectName(objectName);
    panel->setFrameStyle(QFrame::Box | QFrame::Raised);
    setBackground(panel, colours::lightGrey);
    panel->setGeometry(twipsRect(x, y, width, height));
    auto* layout = new QVBoxLayout(panel);
    layout->setSpacing(twips(90));
    for (const QString& text : texts)
        layout->addWidget(wrappedLabel(panel, text));
    layout->addStretch();
    auto* close = new QPushButton(QStringLiteral("Close"), panel);
    close->setObjectName(QStringLiteral("Command4"));
    close->setFixedSize(twipsSize(1215, 360));
    layout->addWidget(close, 0, Qt::AlignRight);
    panel->hide();
    *closeButton = close;
    return panel;
}

void showWhole(QLineEdit* box, const QString& text)
{
    static const char* const typingLimit = "typingLimit";
    if (!box->property(typingLimit).isValid()) {
        box->setProperty(typingLimit, box->maxLength());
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
    box->setMaxLength(std::max(box->property(typingLimit).toInt(), static_cast<int>(text.size())));
    box->setText(text);
}

void setTextColour(QWidget* widget, const QColor& colour)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::WindowText, colour);
    palette.setColor(QPalette::Text, colour);
    widget->setPalette(palette);
}

void setBackground(QWidget* widget, const QColor& colour)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, colour);
    widget->setPalette(palette);
    widget->setAutoFillBackground(true);
}

void styleHeading(QLabel* label)
{
    QFont font = label->font();
    font.setBold(true);
    label->setFont(font);
    setTextColour(label, colours::white);
    setBackground(label, colours::darkGrey);
    label->setFrameStyle(QFrame::Box | QFrame::Plain);
    label->setAlignment(Qt::AlignCenter);
}

void styleNote(QLabel* label)
{
    QFont font = label->font();
    font.setPointSizeF(font.pointSizeF() * 0.85);
    label->setFont(font);
    setTextColour(label, colours::darkBlue);
}

void centreOnScreen(QWidget* window)
{
    const QScreen* screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect area = screen->geometry();
    const QSize size = window->frameGeometry().size();
    window->move(area.x() + (area.width() - size.width()) / 2,
                 area.y() + (area.height() - size.height()) / 2);
}

} // namespace dialtaly
