#include "app/help_window.h"

#include "widgets/message_box.h"
#include "widgets/paste_guard.h"

#include <QApplication>
#include <QDialog>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QShortcut>
#include <QTextBrowser>
#include <QVBoxLayout>

namespace {

constexpr int kReadableColumns = 100;
constexpr qreal kScreenShare = 0.85;
constexpr qreal kMinimumPoints = 10.5;

// While a modal dialog runs, every other window is closed to input. The help window then
// becomes a window of the dialog, and goes back to the window below once the dialog closes.
void goWithModalDialog(HelpWindow* help, QWidget* mainWindow) {
    QWidget* modal = QApplication::activeModalWidget();
    QWidget* owner = modal && modal != help ? modal : mainWindow;
    if (help->parentWidget() == owner)
        return;
    const bool shown = help->isVisible();
    const QRect geometry = help->geometry();
    help->setParent(owner, help->windowFlags());
    help->setGeometry(geometry);
    if (shown)
        help->show();
    if (auto* dialog = qobject_cast<QDialog*>(modal); dialog && owner == dialog) {
        const QPointer<HelpWindow> guard(help);
        QObject::connect(dialog, &QDialog::finished, help, [guard, mainWindow] {
            if (guard)
                goWithModalDialog(guard, mainWindow);
        });
    }
}

} // namespace

HelpWindow::HelpWindow(QWidget* mainWindow) : QWidget(mainWindow) {
    setObjectName(QStringLiteral("HelpWindow"));
    // A window of its own that closes with the main window. Closing it only hides it, so
    // that it opens again as it was left, at the same size, for the rest of the run.
    setWindowFlags(Qt::Window);
    setWindowTitle(QStringLiteral("How to Use Kestrane"));

    m_view = new QTextBrowser(this);
    m_view->setObjectName(QStringLiteral("HelpText"));
    m_view->setOpenExternalLinks(true);
    QFont font = m_view->font();
    if (font.pointSizeF() < kMinimumPoints)
        font.setPointSizeF(kMinimumPoints);
    m_view->setFont(font);

    m_findBar = new QWidget(this);
    m_findBar->setObjectName(QStringLiteral("HelpFindBar"));
    auto* findLabel = new QLabel(QStringLiteral("&Find:"), m_findBar);
    m_findText = new QLineEdit(m_findBar);
    m_findText->setObjectName(QStringLiteral("HelpFind"));
    m_findText->setClearButtonEnabled(true);
    GuardPasteAndDrop(m_findText);
    findLabel->setBuddy(m_findText);
    m_next = new QPushButton(QStringLiteral("&Next"), m_findBar);
    m_next->setObjectName(QStringLiteral("HelpFindNext"));
    m_previous = new QPushButton(QStringLiteral("&Previous"), m_findBar);
    m_previous->setObjectName(QStringLiteral("HelpFindPrevious"));
    m_notFound = new QLabel(QStringLiteral("Not found"), m_findBar);
    m_notFound->setObjectName(QStringLiteral("HelpNotFound"));
    m_notFound->hide();
    auto* bar = new QHBoxLayout(m_findBar);
    bar->setContentsMargins(6, 2, 6, 4);
    bar->addWidget(findLabel);
    bar->addWidget(m_findText, 1);
    bar->addWidget(m_next);
    bar->addWidget(m_previous);
    bar->addWidget(m_notFound);
    m_findBar->hide();

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_view, 1);
    layout->addWidget(m_findBar);

    auto* findKey = new QShortcut(QKeySequence::Find, this);
    connect(findKey, &QShortcut::activated, this, &HelpWindow::showFind);
    auto* nextKey = new QShortcut(QKeySequence::FindNext, this);
    connect(nextKey, &QShortcut::activated, this, [this] { find(m_findText->text()); });
    auto* previousKey = new QShortcut(QKeySequence::FindPrevious, this);
    connect(previousKey, &QShortcut::activated, this, [this] { find(m_findText->text(), true); });
    // Escape leaves the find bar first, then closes the window, as Ctrl+W does at once.
    auto* escapeKey = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(escapeKey, &QShortcut::activated, this, [this] {
        if (m_findBar->isVisible() && m_findBar->isAncestorOf(QApplication::focusWidget())) {
            m_findBar->hide();
            m_view->setFocus();
        } else {
            close();
        }
    });
    auto* closeKey = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_W), this);
    connect(closeKey, &QShortcut::activated, this, &QWidget::close);

    // Typing searches as it goes, from the start of the current match, so a longer word
    // stays on the same place; Enter goes on to the next one.
    connect(m_findText, &QLineEdit::textEdited, this, [this](const QString& text) {
        QTextCursor cursor = m_view->textCursor();
        cursor.setPosition(cursor.selectionStart());
        m_view->setTextCursor(cursor);
        find(text);
    });
    connect(m_findText, &QLineEdit::returnPressed, this, [this] {
        const bool back = QGuiApplication::keyboardModifiers() & Qt::ShiftModifier;
        find(m_findText->text(), back);
    });
    connect(m_next, &QPushButton::clicked, this, [this] { find(m_findText->text()); });
    connect(m_previous, &QPushButton::clicked, this, [this] { find(m_findText->text(), true); });
}

bool HelpWindow::load(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    // The guide's name does not end in .html, so it is handed over as HTML explicitly;
    // relative links and images resolve beside it.
    m_view->setSearchPaths({QFileInfo(path).absolutePath()});
    m_view->setHtml(QString::fromUtf8(file.readAll()));
    return true;
}

void HelpWindow::showSection(const QString& section) {
    if (!section.isEmpty())
        m_view->scrollToAnchor(section);
}

QString HelpWindow::toPlainText() const {
    return m_view->toPlainText();
}

void HelpWindow::showFind() {
    m_findBar->show();
    m_findText->setFocus(Qt::ShortcutFocusReason);
    m_findText->selectAll();
}

bool HelpWindow::find(const QString& text, bool backwards) {
    m_notFound->hide();
    if (text.isEmpty())
        return false;
    const QTextDocument::FindFlags flags =
        backwards ? QTextDocument::FindBackward : QTextDocument::FindFlags();
    if (m_view->find(text, flags))
        return true;
    // Go round the end (or the start) of the guide once.
    QTextCursor cursor = m_view->textCursor();
    cursor.movePosition(backwards ? QTextCursor::End : QTextCursor::Start);
    m_view->setTextCursor(cursor);
    if (m_view->find(text, flags))
        return true;
    cursor.clearSelection();
    m_view->setTextCursor(cursor);
    m_notFound->show();
    return false;
}

QSize HelpWindow::readableSize() const {
    const QFontMetrics metrics(m_view->font());
    QSize size(metrics.averageCharWidth() * kReadableColumns, 0);
    const QScreen* screen = this->screen() ? this->screen() : QGuiApplication::primaryScreen();
    const QRect available = screen ? screen->availableGeometry() : QRect(0, 0, 1024, 768);
    size.setHeight(int(available.height() * kScreenShare));
    return size.boundedTo(available.size());
}

HelpWindow* OpenHelp(QWidget* mainWindow, const QString& path, HelpWindow* existing,
                     const QString& section) {
    auto* help = existing ? existing : new HelpWindow(mainWindow);
    if (!QFileInfo(path).isFile() || !help->load(path)) {
        if (!existing)
            delete help;
        ShowPlainBox(
            mainWindow, QMessageBox::Information, QStringLiteral(" Kestrane"),
            QStringLiteral("The help file %1 is not available.").arg(QFileInfo(path).fileName()));
        // A window opened before stays the one to reuse, so a later open does not make a
        // second one beside it.
        return existing;
    }
    if (!existing)
        help->resize(help->readableSize());
    goWithModalDialog(help, mainWindow);
    help->show();
    help->raise();
    help->activateWindow();
    help->showSection(section);
    return help;
}
