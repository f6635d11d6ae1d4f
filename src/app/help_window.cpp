#include "app/help_window.h"

#include <QFile>
#include <QFileInfo>
#include <QMessageBox>
#include <QUrl>

HelpWindow::HelpWindow(QWidget* mainWindow) : QTextBrowser(mainWindow) {
    setObjectName(QStringLiteral("HelpWindow"));
    // A window of its own that closes with the main window.
    setWindowFlags(Qt::Window);
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("How to Use Kestrane"));
    setOpenExternalLinks(true);
}

bool HelpWindow::load(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    // The guide's name does not end in .html, so it is handed over as HTML explicitly;
    // relative links and images resolve beside it.
    setSearchPaths({QFileInfo(path).absolutePath()});
    setHtml(QString::fromUtf8(file.readAll()));
    return true;
}

HelpWindow* OpenHelp(QWidget* mainWindow, const QString& path, HelpWindow* existing) {
    auto* help = existing ? existing : new HelpWindow(mainWindow);
    if (!QFileInfo(path).isFile() || !help->load(path)) {
        if (!existing)
            delete help;
        QMessageBox::information(
            mainWindow, QStringLiteral(" Kestrane"),
            QStringLiteral("The help file %1 is not available.").arg(QFileInfo(path).fileName()));
        return nullptr;
    }
    help->showMaximized();
    help->raise();
    help->activateWindow();
    return help;
}
