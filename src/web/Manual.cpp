// SPDX-License-Identifier: GPL-3.0-or-later
#include "Manual.h"

#include "Opener.h"
#include "ui/Language.h"

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>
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

QString manualPath(const QString& folder, const QString& language)
{
    if (!language.isEmpty()) {
        const QString translated =
            folder + QStringLiteral("/manual_") + language + QStringLiteral(".html");
        if (QFileInfo(translated).isFile())
            return translated;
    }
    return folder + QStringLiteral("/manual.html");
}

// The built-in manual for the language Dialtaly speaks now.
static QString builtInManualPath()
{
    initManualResource();
    return manualPath(QStringLiteral(":/dialtaly"), currentLanguage());
}

QByteArray manualHtml()
{
    QFile file(builtInManualPath());
    if (!file.open(QIODevice::ReadOnly))
        return QByteArrayLiteral("<html><body><p>The manual is missing from this copy of "
                                 "Dialtaly.</p></body></html>");
    return file.readAll();
}

ManualWindow::ManualWindow(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("ManualWindow"));
    setWindowTitle(QCoreApplication::translate("Manual", "Dialtaly manual"));
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint);
    resize(680, 560);

    auto* text = new QTextBrowser(this);
    text->setObjectName(QStringLiteral("ManualText"));
    text->setAccessibleName(windowTitle());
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

QString privateManualFile(QString* error)
{
    const auto failed = [error](const QString& reason) {
        if (error)
            *error = reason;
        return QString();
    };
    // Made on first use; mkdtemp gives it to the user alone.
    static QTemporaryDir directory(QDir::tempPath() + QStringLiteral("/dialtaly-XXXXXX"));
    if (!directory.isValid())
        return failed(directory.errorString());
    // Named as the built-in one, so that a copy in one language is never taken for another's.
    const QString path = directory.filePath(QFileInfo(builtInManualPath()).fileName());
    // Written once a run for each language: the built-in manual does not change meanwhile.
    const QFileInfo written(path);
    if (written.isFile() && !written.isSymLink())
        return path;
    // Anything else under the name goes (a link itself, not what it points to), and the file
    // is made new: the open fails on whatever is there by then, a link too.
    QFile::remove(path);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly,
                   QFileDevice::ReadOwner | QFileDevice::WriteOwner))
        return failed(file.errorString());
    const QByteArray html = manualHtml();
    if (file.write(html) != html.size() || !file.flush()) {
        const QString reason = file.errorString();
        file.close();
        QFile::remove(path);
        return failed(reason);
    }
    file.close();
    return path;
}

void showManual(Opener& opener, QWidget* parent)
{
    const auto showOwnWindow = [](QWidget* parent) {
        auto* window = new ManualWindow(parent);
        window->setAttribute(Qt::WA_DeleteOnClose);
        window->show();
    };
    const QString path = privateManualFile();
    if (path.isEmpty()) {
        showOwnWindow(parent);
        return;
    }
    // The answer may come once the window that asked is gone.
    const QPointer<QWidget> asker(parent);
    const bool hadParent = parent != nullptr;
    opener.openUrl(QUrl::fromLocalFile(path), [=](const OpenOutcome& outcome) {
        if (outcome.opened || (hadParent && !asker))
            return;
        showOwnWindow(asker);
    });
}

} // namespace dialtaly
