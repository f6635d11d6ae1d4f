/*
 * Hosts every screen of the program in a QMdiArea as frameless sub-windows sized to the area's
 * viewport, showing one at a time. showScreen wraps a new widget in a sub-window, or reuses the
 * one it already has, and hides all the others; hideScreen only hides, and closeScreen removes and
 * later deletes. A resize filter on the viewport refits every sub-window, and currentScreen finds
 * the visible one. closeEvent lets a calculator screen veto closing. A drag of exactly one local
 * file that ScreenForDataFile recognises is accepted and reported through dataFileDropped.
 */
#include "app/main_window.h"

#include "base/twips.h"

#include "app/desktop_open.h"
#include "app/main_menu.h"
#include "widgets/calculator_screen.h"
#include "widgets/colours_and_fonts.h"
#include "widgets/focus_frame.h"

#include <QCloseEvent>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QEvent>
#include <QGuiApplication>
#include <QMimeData>
#include <QScreen>
#include <QUrl>

#include <QMdiArea>
#include <QMdiSubWindow>
#include <algorithm>

MainWindow::MainWindow(QWidget* parent) : QMainWindow(parent) {
    setObjectName(QStringLiteral("MainWindow"));
    InstallFocusFrame();
    setAcceptDrops(true); // a data file dropped anywhere on the window opens
    m_area = new QMdiArea(this);
    m_area->setBackground(Look::Blue);
    m_area->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_area->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // This filter keeps every sub-window at the viewport's full size as the window is resized; see
    // eventFilter.
    m_area->viewport()->installEventFilter(this);
    setCentralWidget(m_area);
    setMinimumSize(MinimumMainWindowSize());
    const QScreen* screen = QGuiApplication::primaryScreen();
    // Without a primary screen the empty size gives negative room, so DefaultMainWindowSize falls
    // back to the designed size.
    resize(DefaultMainWindowSize(screen ? screen->availableSize() : QSize()));
}

QSize MinimumMainWindowSize() {
    return {TwipsToPixels(MainWindowWidthTwips), TwipsToPixels(MainWindowHeightTwips)};
}

QSize DefaultMainWindowSize(const QSize& available) {
    const QSize designed = MinimumMainWindowSize();
    // Room for the frame and caption bar that the window system adds around the window.
    const QSize frame(16, 40);
    const QSize room = available - frame;
    const double wanted = 1.5;
    // For a designed 640×451 on a free area of 1366×728, the room is 1350×688 and fits = min(2.11,
    // 1.53) = 1.53. The scale is min(1.5, 1.53) = 1.5, giving 960×676 after truncation.
    const double fits = std::min(double(room.width()) / designed.width(),
                                 double(room.height()) / designed.height());
    const double scale = std::max(1.0, std::min(wanted, fits));
    return {int(designed.width() * scale), int(designed.height() * scale)};
}

QMdiSubWindow* MainWindow::subWindowOf(QWidget* screen) const {
    for (QMdiSubWindow* sub : m_area->subWindowList())
        if (sub->widget() == screen)
            return sub;
    return nullptr;
}

void MainWindow::fillArea(QMdiSubWindow* sub) const {
    sub->setGeometry(m_area->viewport()->rect());
}

void MainWindow::showScreen(QWidget* screen) {
    if (!screen)
        return;
    QMdiSubWindow* sub = subWindowOf(screen);
    if (!sub) {
        sub = m_area->addSubWindow(screen, Qt::FramelessWindowHint);
        // With delete-on-close off, closing a sub-window does not destroy the screen inside it;
        // deletion is left to closeScreen.
        sub->setAttribute(Qt::WA_DeleteOnClose, false);
        sub->setContentsMargins(0, 0, 0, 0);
    }
    // Only the screen being shown stays visible, which is what currentScreen relies on.
    for (QMdiSubWindow* other : m_area->subWindowList())
        if (other != sub)
            other->hide();
    fillArea(sub);
    screen->show();
    sub->show();
    m_area->setActiveSubWindow(sub);
}

void MainWindow::hideScreen(QWidget* screen) {
    if (QMdiSubWindow* sub = subWindowOf(screen))
        sub->hide();
    else if (screen)
        screen->hide();
}

void MainWindow::closeScreen(QWidget* screen) {
    if (QMdiSubWindow* sub = subWindowOf(screen)) {
        sub->hide();
        // Once it is out of the area's list, subWindowOf and currentScreen no longer find it; the
        // sub-window, with the screen inside it, is deleted when control returns to the event
        // loop.
        m_area->removeSubWindow(sub);
        sub->deleteLater();
    } else if (screen) {
        screen->hide();
        screen->deleteLater();
    }
}

void MainWindow::setMenu(MainMenu* menu) {
    m_menu = menu;
}

void MainWindow::showMenu() {
    if (!m_menu)
        return;
    setCaption(MainMenu::Caption);
    showScreen(m_menu);
    m_menu->restoreFocus();
}

QWidget* MainWindow::currentScreen() const {
    for (QMdiSubWindow* sub : m_area->subWindowList())
        if (sub->isVisible())
            return sub->widget();
    return nullptr;
}

namespace {
// The one local file a drag carries, when it is a file Kestrane opens; empty otherwise.
QString DroppedDataFile(const QMimeData* data) {
    // Several files, or URLs that are not files, are refused as a whole.
    if (!data || !data->hasUrls() || data->urls().size() != 1)
        return {};
    const QUrl url = data->urls().constFirst();
    // ScreenForDataFile decides which files count; a file it does not recognise is refused before
    // any drop is accepted.
    if (!url.isLocalFile() || !ScreenForDataFile(url.toLocalFile()))
        return {};
    return url.toLocalFile();
}
} // namespace

void MainWindow::dragEnterEvent(QDragEnterEvent* event) {
    if (!DroppedDataFile(event->mimeData()).isEmpty())
        event->acceptProposedAction();
}

void MainWindow::dropEvent(QDropEvent* event) {
    const QString path = DroppedDataFile(event->mimeData());
    if (path.isEmpty())
        return;
    event->acceptProposedAction();
    // The window opens nothing itself; whoever is connected to the signal does.
    emit dataFileDropped(path);
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
    // Resizing the viewport refits every sub-window, hidden ones too, so a screen shown again
    // already has the right size.
    if (watched == m_area->viewport() && event->type() == QEvent::Resize)
        for (QMdiSubWindow* sub : m_area->subWindowList())
            fillArea(sub);
    return QMainWindow::eventFilter(watched, event);
}

void MainWindow::closeEvent(QCloseEvent* event) {
    // The cast gives null for the menu and any other screen that is not a CalculatorScreen, and
    // those never block closing.
    if (auto* screen = dynamic_cast<CalculatorScreen*>(currentScreen());
        screen && !screen->mayClose()) {
        event->ignore();
        return;
    }
    QMainWindow::closeEvent(event);
}
