#include "dialogs/file_chooser.h"

#include "base/messages.h"
#include "widgets/colours_and_fonts.h"
#include "widgets/message_box.h"
#include "widgets/paste_guard.h"
#include "widgets/screen_parts.h"
#include "widgets/window_placement.h"

#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QFontMetrics>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QStorageInfo>
#include <QVBoxLayout>
#include <algorithm>
#include <cerrno>
#include <cstring>
#include <dirent.h>

namespace {

constexpr QChar kSeparator = u'/';
constexpr int kPathRole = Qt::UserRole;
constexpr int kIndentBlanks = 2;

// The system's reason why `path` cannot be listed; empty when it can.
QString DirectoryError(const QString& path) {
    const QByteArray native = QFile::encodeName(path);
    DIR* dir = ::opendir(native.constData());
    if (dir) {
        ::closedir(dir);
        return {};
    }
    return QString::fromLocal8Bit(std::strerror(errno));
}

// The chain of directories from the root down to `path`, the root first.
QStringList Ancestry(const QString& path) {
    QStringList chain;
    QDir dir(path);
    chain.prepend(dir.absolutePath());
    while (dir.cdUp())
        chain.prepend(dir.absolutePath());
    return chain;
}

bool IsUnder(const QString& path, const QString& root) {
    if (root == QDir::rootPath())
        return true;
    return path == root || path.startsWith(root + kSeparator);
}

// `path` with every symbolic link resolved; as given when it cannot be resolved.
QString RealPath(const QString& path) {
    const QString real = QFileInfo(path).canonicalFilePath();
    return real.isEmpty() ? path : real;
}

QLabel* Caption(const char* name, QStringView text, QWidget* parent) {
    auto* label = new QLabel(text.toString(), parent);
    label->setObjectName(QString::fromLatin1(name));
    return label;
}

} // namespace

QString WithTrailingSeparator(const QString& path) {
    return path.endsWith(kSeparator) ? path : path + kSeparator;
}

FileChooser::FileChooser(ProgramState& state, int16_t mode, const QString& rememberedName,
                         QWidget* parent)
    : QDialog(parent ? DialogParentFor(parent) : nullptr, ModalDialogFlags), m_state(state) {
    setObjectName(QStringLiteral("FileChooser"));
    setWindowTitle(kOpenCaption.toString());
    setFont(StandardBoldFont());
    buildControls();

    // Opening steps: the kind, the starting directory, the name box.
    m_kind = FileKindOfMode(mode);
    if (!m_kind)
        m_kind = &kFileKinds[0];
    m_pattern = m_kind->pattern.toString();
    typeLabel->setText(m_kind->typeText.toString());
    nameControls();

    fillDrives();
    QString start = m_state.FileDialogPath;
    if (start.endsWith(kSeparator))
        start.chop(1); // a lone separator, left by a cancel, becomes the working directory
    m_directory = QDir::currentPath();
    if (start.isEmpty() || !setDirectory(QDir::cleanPath(QDir::current().absoluteFilePath(start))))
        setDirectory(m_directory);

    if (!fileList->currentItem())
        nameBox->setText(m_pattern);
    if (!rememberedName.isEmpty() && listedFile(rememberedName))
        nameBox->setText(rememberedName);
    LastActionSource = 1;
    selectNameText();

    // Over the main window, at the size its content needs.
    adjustSize();
    setFixedSize(sizeHint());
    if (QWidget* main = MainWindowOf(parent)) {
        const QRect area = main->frameGeometry();
        move(area.center() - QPoint(width() / 2, height() / 2));
    }
}

void FileChooser::buildControls() {
    nameCaption = Caption("nameCaption", u"File Name:", this);
    nameBox = new QLineEdit(this);
    nameBox->setObjectName(QStringLiteral("nameBox"));
    GuardPasteAndDrop(nameBox);
    fileList = new QListWidget(this);
    fileList->setObjectName(QStringLiteral("fileList"));
    directoryCaption = Caption("directoryCaption", u"Directory/Folder:", this);
    directoryList = new QListWidget(this);
    directoryList->setObjectName(QStringLiteral("directoryList"));
    typeCaption = Caption("typeCaption", u"File type:", this);
    typeLabel = Caption("typeLabel", u"", this);
    typeLabel->setFrameShape(QFrame::Box);
    SetBackground(typeLabel, Look::White);
    driveCaption = Caption("driveCaption", u"Look in:", this);
    driveBox = new QComboBox(this);
    driveBox->setObjectName(QStringLiteral("driveBox"));
    acceptButton = new QPushButton(QStringLiteral("&Open"), this);
    acceptButton->setObjectName(QStringLiteral("acceptButton"));
    acceptButton->setDefault(true);
    cancelButton = new QPushButton(QStringLiteral("&Cancel"), this);
    cancelButton->setObjectName(QStringLiteral("cancelButton"));
    cancelButton->setAutoDefault(false);

    // Wide enough for the longest file type text and for most names without scrolling.
    const QFontMetrics metrics = fileList->fontMetrics();
    int listWidth = metrics.horizontalAdvance(QLatin1Char('M')) * 20;
    for (const FileKind& kind : kFileKinds)
        listWidth = std::max(
            listWidth, typeLabel->fontMetrics().horizontalAdvance(kind.typeText.toString()) + 16);
    const int listHeight = metrics.height() * 9;
    fileList->setFixedSize(listWidth, listHeight);
    // The directory list also takes the row beside the name box, so no gap is left above it.
    directoryList->setFixedWidth(listWidth);
    directoryList->setMinimumHeight(listHeight);
    nameBox->setFixedWidth(listWidth);
    typeLabel->setFixedWidth(listWidth);
    driveBox->setFixedWidth(listWidth);

    auto* grid = new QGridLayout(this);
    grid->setHorizontalSpacing(10);
    grid->setVerticalSpacing(3);
    grid->addWidget(nameCaption, 0, 0);
    grid->addWidget(nameBox, 1, 0);
    grid->addWidget(fileList, 2, 0);
    grid->addWidget(directoryCaption, 0, 1);
    grid->addWidget(directoryList, 1, 1, 2, 1);
    grid->addWidget(typeCaption, 3, 0);
    grid->addWidget(typeLabel, 4, 0);
    grid->addWidget(driveCaption, 3, 1);
    grid->addWidget(driveBox, 4, 1);
    auto* buttons = new QVBoxLayout;
    buttons->setSpacing(6);
    buttons->addWidget(acceptButton);
    buttons->addWidget(cancelButton);
    buttons->addStretch(1);
    grid->addLayout(buttons, 1, 2, 4, 1);
    grid->setRowMinimumHeight(3, 8);

    SetReaderName(fileList, QStringLiteral("Files"));

    setTabOrder(nameBox, fileList);
    setTabOrder(fileList, directoryList);
    setTabOrder(directoryList, driveBox);
    setTabOrder(driveBox, acceptButton);
    setTabOrder(acceptButton, cancelButton);

    connect(nameBox, &QLineEdit::textChanged, this, [this] { LastActionSource = 1; });
    connect(fileList, &QListWidget::itemClicked, this, &FileChooser::fileClicked);
    connect(fileList, &QListWidget::currentItemChanged, this, [this](QListWidgetItem* item) {
        if (!m_filling && item)
            fileClicked(item); // moving through the list with the keys
    });
    connect(fileList, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem* item) {
        fileClicked(item);
        if (!acceptAsDoubleClick())
            selectNameText();
    });
    connect(directoryList, &QListWidget::itemClicked, this, [this] { LastActionSource = 2; });
    connect(directoryList, &QListWidget::currentItemChanged, this, [this] {
        if (!m_filling)
            LastActionSource = 2;
    });
    directoryList->installEventFilter(this);
    connect(directoryList, &QListWidget::itemDoubleClicked, this,
            [this](QListWidgetItem* item) { setDirectory(item->data(kPathRole).toString()); });
    connect(driveBox, &QComboBox::activated, this, &FileChooser::driveChanged);
    connect(acceptButton, &QPushButton::clicked, this, &FileChooser::onAccept);
    connect(cancelButton, &QPushButton::clicked, this, &FileChooser::onCancel);
}

void FileChooser::prepareForSaving() {
    setWindowTitle(kSaveAsCaption.toString());
    driveCaption->setText(QStringLiteral("Save in:"));
    typeCaption->setText(QStringLiteral("Save as type:"));
    acceptButton->setText(QStringLiteral("&Save"));
    nameControls();
}

void FileChooser::nameControls() {
    NameAfterCaption(nameBox, nameCaption);
    NameAfterCaption(directoryList, directoryCaption);
    NameAfterCaption(typeLabel, typeCaption);
    typeLabel->setAccessibleDescription(typeLabel->text()); // the name hides the text
    NameAfterCaption(driveBox, driveCaption);
}

void FileChooser::fillDrives() {
    QStringList roots{QDir::rootPath(), QDir::homePath()};
    for (const QStorageInfo& volume : QStorageInfo::mountedVolumes()) {
        // Single files mounted into a container are no place to keep files.
        if (volume.isValid() && volume.isReady() && QFileInfo(volume.rootPath()).isDir())
            roots << volume.rootPath();
    }
    roots.removeDuplicates();
    roots.sort();
    m_filling = true;
    driveBox->clear();
    driveBox->addItems(roots);
    m_filling = false;
}

bool FileChooser::setDirectory(const QString& path) {
    const QString clean = QDir::cleanPath(path);
    const QString error = DirectoryError(clean);
    if (!error.isEmpty()) {
        showPlainMessage(QStringLiteral("%1\n%2").arg(clean, error));
        return false;
    }
    m_directory = clean;
    fillDirectories();
    fillFiles();
    // The drive list follows: the longest root that holds the directory, either as the lists
    // show it or by real paths. A home or volume reached through a symbolic link (the working
    // directory always is resolved) would otherwise show as the file system root, and a
    // folder that a link in the home directory leads to as outside the home directory.
    const QString real = RealPath(m_directory);
    int best = -1;
    qsizetype bestSize = -1;
    for (int i = 0; i < driveBox->count(); ++i) {
        const QString root = driveBox->itemText(i);
        const QString realRoot = RealPath(root);
        const qsizetype size = std::max(IsUnder(m_directory, root) ? root.size() : -1,
                                        IsUnder(real, realRoot) ? realRoot.size() : -1);
        if (size > bestSize) {
            best = i;
            bestSize = size;
        }
    }
    m_filling = true;
    driveBox->setCurrentIndex(best);
    m_filling = false;
    return true;
}

void FileChooser::fillDirectories() {
    m_filling = true;
    directoryList->clear();
    const QStringList chain = Ancestry(m_directory);
    int depth = 0;
    for (const QString& dir : chain) {
        const QString name = depth == 0 ? dir : QFileInfo(dir).fileName();
        auto* item =
            new QListWidgetItem(QString(depth * kIndentBlanks, u' ') + name, directoryList);
        item->setData(kPathRole, dir);
        ++depth;
    }
    QListWidgetItem* current = directoryList->item(directoryList->count() - 1);
    QFont open = directoryList->font();
    open.setUnderline(true);
    current->setFont(open);
    const QDir dir(m_directory);
    const QStringList children =
        dir.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase);
    for (const QString& child : children) {
        auto* item =
            new QListWidgetItem(QString(depth * kIndentBlanks, u' ') + child, directoryList);
        item->setData(kPathRole, dir.filePath(child));
    }
    directoryList->setCurrentItem(current);
    m_filling = false;
}

void FileChooser::fillFiles() {
    m_filling = true;
    fileList->clear();
    // Name filters match without regard to case, as file names did where these files began.
    const QStringList names =
        QDir(m_directory).entryList({m_pattern}, QDir::Files, QDir::Name | QDir::IgnoreCase);
    fileList->addItems(names);
    fileList->setCurrentItem(nullptr);
    m_filling = false;
}

void FileChooser::driveChanged(int index) {
    if (m_filling || index < 0)
        return;
    if (!setDirectory(driveBox->itemText(index)))
        setDirectory(m_directory); // back to the drive of the directory shown
}

void FileChooser::fileClicked(QListWidgetItem* item) {
    nameBox->setText(item->text());
    LastActionSource = 1;
}

QListWidgetItem* FileChooser::listedFile(const QString& name) const {
    for (int i = 0; i < fileList->count(); ++i)
        if (fileList->item(i)->text() == name)
            return fileList->item(i);
    return nullptr;
}

bool FileChooser::eventFilter(QObject* watched, QEvent* event) {
    // Enter in the directory list means "enter that directory", never "accept": with a file's
    // name left in the name box, accepting here would write over that file while saving.
    if (watched == directoryList && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            if (QListWidgetItem* item = directoryList->currentItem())
                setDirectory(item->data(kPathRole).toString());
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

bool FileChooser::acceptAsDoubleClick() {
    const QString name = nameBox->text();
    if (saving() && QFileInfo(QDir(m_directory).filePath(name)).isFile() &&
        !AskYesNo(m_state, Question::ReplaceFile, this, name))
        return false;
    m_state.FileDialogPath = WithTrailingSeparator(m_directory);
    m_chosenName = name;
    accept();
    return true;
}

void FileChooser::onCancel() {
    reject();
}

void FileChooser::reject() {
    m_chosenName.reset();
    m_state.FileDialogPath = QString(kSeparator);
    QDialog::reject();
}

void FileChooser::onAccept() {
    const QString text = nameBox->text();
    if (!HasExtensionOf(*m_kind, text)) {
        showPlainMessage(m_kind->mustUse.toString());
        nameBox->setText(m_pattern);
        selectNameText();
        return;
    }
    if (LastActionSource == 1) {
        // A typed directory moves the lists there; the rest is the name in that directory.
        // Names hold no drive letters here, so a ":" is an ordinary character.
        const qsizetype slash = text.lastIndexOf(kSeparator);
        const QString name = text.mid(slash + 1);
        if (slash >= 0) {
            const QString typed = slash == 0 ? QString(kSeparator) : text.left(slash);
            if (!setDirectory(QDir(m_directory).absoluteFilePath(typed))) {
                selectNameText();
                nameBox->setFocus();
                return;
            }
        }
        if (name.contains(u'*') || name.contains(u'?')) {
            m_pattern = name;
            fillFiles();
        } else if (saving()) {
            // The name as typed: a name differing only in letter case is another file here.
            nameBox->setText(name);
            if (acceptAsDoubleClick())
                return;
        } else if (QListWidgetItem* item = listedFile(name)) {
            fileList->setCurrentItem(item);
            acceptAsDoubleClick();
            return;
        } else {
            nameBox->setText(m_pattern); // only a listed file can be opened
        }
    } else if (LastActionSource == 2) {
        if (QListWidgetItem* item = directoryList->currentItem())
            setDirectory(item->data(kPathRole).toString());
    }
    selectNameText();
    if (isVisible())
        nameBox->setFocus();
}

void FileChooser::showPlainMessage(const QString& text) {
    ShowPlainBox(this, QMessageBox::Warning, windowTitle(), text);
}

void FileChooser::selectNameText() {
    nameBox->selectAll();
}

std::optional<ChosenDataFile> ChooseDataFile(ProgramState& state, int16_t mode,
                                             const QString& rememberedName, bool saving,
                                             QWidget* parent) {
    QPointer<FileChooser> dialog = new FileChooser(state, mode, rememberedName, parent);
    if (saving)
        dialog->prepareForSaving();
    std::optional<QString> name;
    QObject::connect(dialog, &QDialog::finished, dialog,
                     [&name, chooser = dialog.data()] { name = chooser->chosenName(); });
    RunModal(dialog);
    if (!name)
        return std::nullopt;
    return ChosenDataFile{*name, state.FileDialogPath + *name};
}
