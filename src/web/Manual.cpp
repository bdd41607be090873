#include "Manual.h"

#include "Opener.h"
#include "common/SafeFile.h"

#include <QDialogButtonBox>
#include <QFile>
#include <QPushButton>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

#include <algorithm>

// The resource lives in a static library: make sure the linker keeps it.
static void initManualResource()
{
    Q_INIT_RESOURCE(manual);
}

namespace dialtaly {

QByteArray manualHtml()
{
    initManualResource();
    QFile file(QStringLiteral(":/dialtaly/manual.html"));
    if (!file.open(QIODevice::ReadOnly))
        return QByteArrayLiteral("<html><body><p>The manual is missing from this copy of "
                                 "Dialtaly.</p></body></html>");
    return file.readAll();
}

ManualWindow::ManualWindow(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("ManualWindow"));
    setWindowTitle(QStringLiteral("Dialtaly manual"));
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint);
    resize(680, 560);

    auto* text = new QTextBrowser(this);
    text->setObjectName(QStringLiteral("ManualText"));
    // Only the manual's own table of contents is followed; it links nowhere else.
    text->setOpenLinks(false);
    connect(text, &QTextBrowser::anchorClicked, text, [text](const QUrl& url) {
        if (url.scheme().isEmpty() && url.path().isEmpty() && url.hasFragment())
            text->scrollToAnchor(url.fragment());
    });
    QFont readable = text->font();
    readable.setPointSize(std::max(readable.pointSize(), 10));
    text->setFont(readable);
    text->setHtml(QString::fromUtf8(manualHtml()));

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    buttons->button(QDialogButtonBox::Close)->setObjectName(QStringLiteral("CloseManual"));
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::close);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(text);
    layout->addWidget(buttons);
}

ManualShown showManual(Opener& opener, const QString& directory, QWidget* parent)
{
    const QString path = directory + QLatin1Char('/') + ManualFileName;
    if (writeFileWhole(path, manualHtml()).ok() && opener.openUrl(QUrl::fromLocalFile(path)))
        return {true, nullptr};

    auto* window = new ManualWindow(parent);
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->show();
    return {false, window};
}

} // namespace dialtaly
