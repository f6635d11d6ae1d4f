// The file chooser driven as a user drives it: clicks, double-clicks, typed names and Enter,
// with the outcome read from the program state fields it answers in.
#include "base/file_kinds.h"
#include "dialogs/file_chooser.h"
#include "support/modal_helper.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <memory>

namespace {

QStringList Texts(const QListWidget* list) {
    QStringList out;
    for (int i = 0; i < list->count(); ++i)
        out << list->item(i)->text().trimmed();
    return out;
}

// Owns a temporary directory filled with files of several kinds and letter cases, a ProgramState
// whose FileDialogPath starts there, and at most one open FileChooser at a time.
class Chooser : public ::testing::Test {
public:
    void SetUp() override {
        ASSERT_TRUE(m_dir.isValid());
        // LOAN.KMD and loan.kmd differ only in case, my.file.kmd has a further point, b.kld is
        // another kind, other.txt belongs to no kind, and sub and dotted.dir give folders, one
        // with a point in its name.
        for (const char* name : {"LOAN.KMD", "loan.kmd", "a.kmd", "my.file.kmd", "b.kld",
                                 "other.txt", "sub/inner.kmd", "dotted.dir/c.kmd"}) {
            // Creates the parent folder of names such as "sub/inner.kmd" before the file; for
            // top-level names the parent is the temporary directory, which already exists.
            QDir(m_dir.path()).mkpath(QFileInfo(m_dir.filePath(name)).path());
            QFile f(m_dir.filePath(name));
            // Opening for writing creates an empty file, closed when f goes out of scope; only its
            // existence matters to the chooser.
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        }
        // FileDialogPath is kept with a trailing separator, the same form dir() builds for the
        // comparisons below.
        m_state.FileDialogPath = m_dir.path() + "/";
    }

    // The returned reference stays valid only until the next open() or the end of the test.
    // prepareForSaving() runs before show() so the dialog appears already in its save form.
    FileChooser& open(int16_t mode, const QString& remembered, bool saving) {
        // Destroys the previous chooser before the new one is built over the same m_state, so two
        // choosers never exist at once.
        m_dialog.reset();
        m_dialog = std::make_unique<FileChooser>(m_state, mode, remembered, nullptr);
        if (saving)
            m_dialog->prepareForSaving();
        m_dialog->show();
        // Making the dialog the active window lets key clicks and focus changes reach its widgets,
        // which the typing and Escape tests rely on.
        QApplication::setActiveWindow(m_dialog.get());
        return *m_dialog;
    }

    void type(const QString& text) {
        // Selecting everything first makes the typed text replace the remembered name or pattern
        // instead of being inserted into it.
        m_dialog->nameBox->selectAll();
        QTest::keyClicks(m_dialog->nameBox, text);
    }
    void enter(QWidget* where) { QTest::keyClick(where, Qt::Key_Return); }
    // Uses the first item whose trimmed text matches and returns its centre in viewport
    // coordinates; if there is none it records a non-fatal failure and returns (0,0), so the test
    // goes on.
    QPoint itemCentre(QListWidget* list, const QString& text) {
        for (int i = 0; i < list->count(); ++i)
            if (list->item(i)->text().trimmed() == text)
                return list->visualItemRect(list->item(i)).center();
        ADD_FAILURE() << "no item " << text.toStdString();
        return {};
    }
    void click(QListWidget* list, const QString& text) {
        // The click goes to the viewport because item rectangles are given in its coordinates and
        // it receives the mouse events.
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, itemCentre(list, text));
    }
    // A widget double-click as the platform delivers it: press, release, double-click.
    void doubleClick(QListWidget* list, const QString& text) {
        const QPoint at = itemCentre(list, text);
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, at);
        QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, at);
        QTest::mouseRelease(list->viewport(), Qt::LeftButton, {}, at);
    }

    // dir() gives the temporary directory or a folder below it, always ending in "/"; dir("sub")
    // gives "<temp>/sub/".
    QString dir(const QString& sub = {}) const {
        return (sub.isEmpty() ? m_dir.path() : m_dir.filePath(sub)) + "/";
    }

    QTemporaryDir m_dir;
    ProgramState m_state;
    std::unique_ptr<FileChooser> m_dialog;
};

// chosen decides which results are checked: on a choice, chosenName() and FileDialogPath;
// otherwise, the name box text and the directory shown.
struct Outcome {
    bool chosen;           // the dialog ended with a choice
    const char* name;      // the name chosen, else the name box text
    const char* directory; // below the temporary directory, "" for itself
    const char* message;   // the one message shown, or nullptr
};

struct ChooserCase {
    const char* what;
    bool saving;
    std::function<void(Chooser&, FileChooser&)> act;
    Outcome expected;
};

} // namespace

TEST_F(Chooser, ListsTheKindCaseInsensitivelyAndPreselectsTheRememberedName) {
    FileChooser& d = open(kFileModeMortgage, QStringLiteral("loan.kmd"), false);
    // Only the top folder's .kmd files are listed, LOAN.KMD and loan.kmd as two entries, ordered
    // without regard to case; b.kld, other.txt and sub/inner.kmd are left out.
    EXPECT_EQ(Texts(d.fileList), (QStringList{"a.kmd", "LOAN.KMD", "loan.kmd", "my.file.kmd"}));
    EXPECT_EQ(d.nameBox->text(), "loan.kmd");
    // The remembered name is preselected, so the first typed key replaces it.
    EXPECT_EQ(d.nameBox->selectedText(), "loan.kmd");
    EXPECT_EQ(d.typeLabel->text(), "Mortgage Database (*.kmd)");
    // currentDirectory() has no trailing separator, hence the added "/".
    EXPECT_EQ(d.currentDirectory() + "/", dir());
    EXPECT_TRUE(Texts(d.directoryList).contains("sub"));

    FileChooser& loans = open(kFileModeLoan, QStringLiteral("Loan.kmd"), false);
    EXPECT_EQ(Texts(loans.fileList), QStringList{"b.kld"});
    // "Loan.kmd" is not among the .kld files listed, so the box falls back to the kind's pattern.
    EXPECT_EQ(loans.nameBox->text(), "*.kld") << "a remembered name not listed is not shown";

    m_state.FileDialogPath = "/"; // left by a cancel: start in the working directory
    FileChooser& fresh = open(kFileModeComparison, QString(), true);
    EXPECT_EQ(fresh.currentDirectory(), QDir::currentPath());
    EXPECT_EQ(fresh.windowTitle(), "Save As");
    EXPECT_EQ(fresh.driveCaption->text(), "Save in:");
    EXPECT_EQ(fresh.acceptButton->text(), "&Save");
}

TEST_F(Chooser, AcceptsAndRefusesAsTheUserExpects) {
    const ChooserCase cases[] = {
        {"double-click a file",
         false,
         [](Chooser& t, FileChooser& d) { t.doubleClick(d.fileList, "a.kmd"); },
         {true, "a.kmd", "", nullptr}},
        {"click a file and press Enter",
         false,
         [](Chooser& t, FileChooser& d) {
             t.click(d.fileList, "a.kmd");
             t.enter(d.fileList);
         },
         {true, "a.kmd", "", nullptr}},
        {"type the exact name",
         false,
         [](Chooser& t, FileChooser& d) {
             t.type("LOAN.KMD");
             t.enter(d.nameBox);
         },
         {true, "LOAN.KMD", "", nullptr}},
        {"a name differing in case is not found",
         false,
         [](Chooser& t, FileChooser& d) {
             // Opening matches names exactly, so "A.KMD" finds nothing; with no message, the box
             // returns to the pattern.
             t.type("A.KMD");
             t.enter(d.nameBox);
         },
         {false, "*.kmd", "", nullptr}},
        {"a further point before the extension, as the list shows it",
         false,
         [](Chooser& t, FileChooser& d) {
             t.type("my.file.kmd");
             t.enter(d.nameBox);
         },
         {true, "my.file.kmd", "", nullptr}},
        {"the extension followed by another",
         true,
         [](Chooser& t, FileChooser& d) {
             // The kind's extension must come last, so a name ending in .txt is refused with the
             // message.
             t.type("a.kmd.txt");
             t.enter(d.nameBox);
         },
         {false, "*.kmd", "", "Must use .KMD"}},
        {"the pattern of all files",
         false,
         [](Chooser& t, FileChooser& d) {
             t.type("*.*");
             t.enter(d.nameBox);
         },
         {false, "*.kmd", "", "Must use .KMD"}},
        {"a typed directory with a pattern",
         false,
         [](Chooser& t, FileChooser& d) {
             // A folder with a pattern changes into that folder and keeps the typed text rather
             // than choosing a file.
             t.type("sub/*.kmd");
             t.enter(d.nameBox);
         },
         {false, "sub/*.kmd", "sub", nullptr}},
        {"a directory that does not exist",
         false,
         [](Chooser& t, FileChooser& d) {
             t.type("none/*.kmd");
             t.enter(d.nameBox);
         },
         {false, "none/*.kmd", "", "No such file or directory"}},
        {"a highlighted directory and Enter enters it",
         false,
         [](Chooser& t, FileChooser& d) {
             t.click(d.directoryList, "sub");
             t.enter(d.directoryList);
         },
         {false, "*.kmd", "sub", nullptr}},
        {"saving a new name keeps its letter case",
         true,
         [](Chooser& t, FileChooser& d) {
             t.type("New.KMD");
             t.enter(d.nameBox);
         },
         {true, "New.KMD", "", nullptr}},
        {"saving a name differing in case from a listed one makes another file",
         true,
         [](Chooser& t, FileChooser& d) {
             // The existence check is case-sensitive, so "A.KMD" is saved as a new name without a
             // replace question.
             t.type("A.KMD");
             t.enter(d.nameBox);
         },
         {true, "A.KMD", "", nullptr}},
        {"the extension in any letter case",
         true,
         [](Chooser& t, FileChooser& d) {
             t.type("x.Kmd");
             t.enter(d.nameBox);
         },
         {true, "x.Kmd", "", nullptr}},
        {"saving with a typed directory saves there",
         true,
         [](Chooser& t, FileChooser& d) {
             t.type("sub/X.kmd");
             t.enter(d.nameBox);
         },
         {true, "X.kmd", "sub", nullptr}},
        {"saving with a typed full path",
         true,
         [](Chooser& t, FileChooser& d) {
             t.type(t.dir("sub") + "Elm Street.kmd");
             t.enter(d.nameBox);
         },
         {true, "Elm Street.kmd", "sub", nullptr}},
        {"a point in a typed directory is not the extension",
         true,
         [](Chooser& t, FileChooser& d) {
             t.type("dotted.dir/y.kmd");
             t.enter(d.nameBox);
         },
         {true, "y.kmd", "dotted.dir", nullptr}},
        {"saving into a directory that does not exist",
         true,
         [](Chooser& t, FileChooser& d) {
             t.type("none/y.kmd");
             t.enter(d.nameBox);
         },
         {false, "none/y.kmd", "", "No such file or directory"}},
        {"a typed pattern filters while saving too",
         true,
         [](Chooser& t, FileChooser& d) {
             t.type("l*.kmd");
             t.enter(d.nameBox);
         },
         {false, "l*.kmd", "", nullptr}},
        {"opening a typed path",
         false,
         [](Chooser& t, FileChooser& d) {
             t.type("sub/inner.kmd");
             t.enter(d.nameBox);
         },
         {true, "inner.kmd", "sub", nullptr}},
        {"saving with a highlighted directory and Enter enters it",
         true,
         [](Chooser& t, FileChooser& d) {
             t.type("z.kmd");
             t.click(d.directoryList, "sub");
             t.enter(d.directoryList);
         },
         {false, "z.kmd", "sub", nullptr}},
    };
    // Each case starts in the top folder with a fresh watcher, which records every modal message
    // shown during that case.
    for (const ChooserCase& c : cases) {
        ModalWatcher watcher;
        m_state.FileDialogPath = dir();
        FileChooser& d = open(kFileModeMortgage, QString(), c.saving);
        c.act(*this, d);
        // Lets any events posted by the clicks and keys be handled before the dialog and state are
        // read.
        QApplication::processEvents();
        const Outcome& e = c.expected;
        EXPECT_EQ(d.result() == QDialog::Accepted, e.chosen) << c.what;
        EXPECT_EQ(d.isVisible(), !e.chosen) << c.what;
        if (e.chosen) {
            EXPECT_EQ(d.chosenName(), std::optional<QString>(QString::fromUtf8(e.name))) << c.what;
            // The chosen file's folder comes back in FileDialogPath; typing "sub/X.kmd" gives
            // dir("sub").
            EXPECT_EQ(m_state.FileDialogPath, dir(QString::fromUtf8(e.directory))) << c.what;
        } else {
            EXPECT_EQ(d.nameBox->text(), QString::fromUtf8(e.name)) << c.what;
            EXPECT_EQ(d.currentDirectory() + "/", dir(QString::fromUtf8(e.directory))) << c.what;
        }
        // An ASSERT here stops the case before seen()[0] is read from an empty list.
        ASSERT_EQ(watcher.seen().size(), e.message ? 1 : 0) << c.what;
        if (e.message) {
            // Only containment is checked, so the message may carry more text around the expected
            // phrase; its title must match the dialog's, for example "Save As" when saving.
            EXPECT_TRUE(watcher.seen()[0].text.contains(QString::fromUtf8(e.message))) << c.what;
            EXPECT_EQ(watcher.seen()[0].title, d.windowTitle()) << c.what;
        }
    }
}

TEST_F(Chooser, SavingOverAnExistingFileAsksFirst) {
    struct Case {
        const char* what;
        std::function<void(Chooser&, FileChooser&)> act;
        bool yes; // the answer to a replace question
        Outcome expected;
    };
    // Each returned lambda captures a pointer to a string literal, which lives for the whole
    // program.
    const auto typeAndEnter = [](const char* text) {
        return [text](Chooser& t, FileChooser& d) {
            t.type(QString::fromUtf8(text));
            t.enter(d.nameBox);
        };
    };
    const Case cases[] = {
        {"a typed name, No",
         typeAndEnter("a.kmd"),
         false,
         {false, "a.kmd", "", " a.kmd already exists. Replace it?"}},
        {"a typed listed name, Yes, keeps it as listed",
         typeAndEnter("LOAN.KMD"),
         true,
         {true, "LOAN.KMD", "", " LOAN.KMD already exists. Replace it?"}},
        {"a typed path, Yes",
         typeAndEnter("sub/inner.kmd"),
         true,
         {true, "inner.kmd", "sub", " inner.kmd already exists. Replace it?"}},
        {"a double-clicked file, No",
         [](Chooser& t, FileChooser& d) { t.doubleClick(d.fileList, "LOAN.KMD"); },
         false,
         {false, "LOAN.KMD", "", " LOAN.KMD already exists. Replace it?"}},
        {"a file picked and Enter in the list, Yes",
         [](Chooser& t, FileChooser& d) {
             t.click(d.fileList, "loan.kmd");
             t.enter(d.fileList);
         },
         true,
         {true, "loan.kmd", "", " loan.kmd already exists. Replace it?"}},
        // Tab into the file list puts its first name into the name box; Enter in the folder
        // list then only enters the highlighted folder (here the one shown).
        {"Tab, Tab, Enter in the folder list",
         [](Chooser&, FileChooser& d) {
             // An ASSERT failure here returns only from this lambda, so the case still goes on to
             // the checks below.
             d.nameBox->setFocus();
             QTest::keyClick(d.nameBox, Qt::Key_Tab);
             ASSERT_EQ(QApplication::focusWidget(), d.fileList);
             QTest::keyClick(d.fileList, Qt::Key_Tab);
             ASSERT_EQ(QApplication::focusWidget(), d.directoryList);
             QTest::keyClick(d.directoryList, Qt::Key_Return);
         },
         true,
         {false, "a.kmd", "", nullptr}},
    };
    for (const Case& c : cases) {
        // The replace question is answered with the case's Yes or No; any other modal is rejected
        // so it cannot block the loop, while it is still recorded and fails the count check.
        ModalWatcher watcher([&c](ModalRecord& r) {
            if (r.objectName == QLatin1String("YesNoPrompt"))
                ModalWatcher::clickButton(r.widget, c.yes ? "yesButton" : "noButton");
            else
                qobject_cast<QDialog*>(r.widget)->reject();
        });
        m_state.FileDialogPath = dir();
        FileChooser& d = open(kFileModeMortgage, QString(), true);
        c.act(*this, d);
        QApplication::processEvents();
        const Outcome& e = c.expected;
        EXPECT_EQ(d.isVisible(), !e.chosen) << c.what;
        if (e.chosen) {
            EXPECT_EQ(d.chosenName(), std::optional<QString>(QString::fromUtf8(e.name))) << c.what;
            EXPECT_EQ(m_state.FileDialogPath, dir(QString::fromUtf8(e.directory))) << c.what;
        } else {
            // Answering No leaves no chosen name, and the typed or clicked name stays in the box.
            EXPECT_FALSE(d.chosenName().has_value()) << c.what;
            EXPECT_EQ(d.nameBox->text(), QString::fromUtf8(e.name)) << c.what;
            EXPECT_EQ(d.currentDirectory() + "/", dir(QString::fromUtf8(e.directory))) << c.what;
        }
        ASSERT_EQ(watcher.seen().size(), e.message ? 1 : 0) << c.what;
        if (e.message) {
            EXPECT_EQ(watcher.seen()[0].objectName, "YesNoPrompt") << c.what;
            // Compared in full, the leading space included.
            EXPECT_EQ(watcher.seen()[0].text, QString::fromUtf8(e.message)) << c.what;
        }
    }
}

TEST_F(Chooser, APatternFiltersTheList) {
    FileChooser& d = open(kFileModeMortgage, QString(), false);
    // Matching is case-insensitive here: "l*.KMD" lists both LOAN.KMD and loan.kmd, and a pattern
    // never closes the dialog.
    type("l*.KMD");
    enter(d.nameBox);
    EXPECT_EQ(Texts(d.fileList), (QStringList{"LOAN.KMD", "loan.kmd"}));
    EXPECT_TRUE(d.isVisible());
}

TEST_F(Chooser, CancelLeavesALoneSeparator) {
    FileChooser& d = open(kFileModeLoan, QString(), false);
    QTest::mouseClick(d.cancelButton, Qt::LeftButton);
    EXPECT_FALSE(d.chosenName().has_value());
    // A cancel leaves a lone "/", which the next chooser takes as starting in the working
    // directory.
    EXPECT_EQ(m_state.FileDialogPath, "/");
    EXPECT_FALSE(d.isVisible());
}

TEST_F(Chooser, EscapeAnywhereCancelsAsTheCancelButtonDoes) {
    for (int control = 0; control < 4; ++control) {
        m_state.FileDialogPath = dir();
        // open() replaces the previous dialog, so each control is tried on a fresh chooser.
        FileChooser& d = open(kFileModeMortgage, QStringLiteral("a.kmd"), true);
        QWidget* where =
            std::array<QWidget*, 4>{d.nameBox, d.fileList, d.directoryList, d.driveBox}[control];
        where->setFocus();
        QTest::keyClick(where, Qt::Key_Escape);
        EXPECT_FALSE(d.isVisible()) << where->objectName().toStdString();
        EXPECT_EQ(d.result(), QDialog::Rejected);
        EXPECT_FALSE(d.chosenName().has_value());
        EXPECT_EQ(m_state.FileDialogPath, "/");
    }
}

// The drive list names the home directory for a folder inside it, also when the home or the
// folder is reached through a symbolic link, or the folder lies elsewhere but is shown inside.
TEST_F(Chooser, TheDriveListFollowsThroughSymbolicLinks) {
    // Sets up linked as a link to real/home, and real/home/out as a link from inside the home to
    // sub, which lies outside it.
    ASSERT_TRUE(QDir(m_dir.path()).mkpath("real/home/docs"));
    ASSERT_TRUE(QFile::link(m_dir.filePath("real/home"), m_dir.filePath("linked")));
    ASSERT_TRUE(QFile::link(m_dir.filePath("sub"), m_dir.filePath("real/home/out")));
    // HOME is restored after the loop, which makes only non-fatal checks and so always reaches the
    // restore.
    const QByteArray savedHome = qgetenv("HOME");
    struct Case {
        const char* home;  // below the temporary directory
        const char* start; // below the temporary directory
        bool inHome;
    } const cases[] = {
        {"linked", "real/home/docs", true},
        {"real/home", "linked/docs", true},
        {"real/home", "linked", true},
        {"real/home", "real/home/out", true}, // a link in the home directory to a folder outside
        {"real/home", "sub", false},
    };
    for (const Case& c : cases) {
        const QString home = m_dir.filePath(QString::fromUtf8(c.home));
        qputenv("HOME", home.toUtf8());
        m_state.FileDialogPath = dir(QString::fromUtf8(c.start));
        FileChooser& d = open(kFileModeMortgage, QString(), true);
        // Compared with HOME as set, unresolved; for home "linked" and start "real/home/docs",
        // both resolve to the same real folder.
        EXPECT_EQ(d.driveBox->currentText() == home, c.inHome) << c.home << " " << c.start;
    }
    qputenv("HOME", savedHome);
}

TEST(FileKinds, PlainFileNamesOnly) {
    // Spaces and a colon are allowed; empty names, wildcards, separators and the "." and ".."
    // entries are not.
    for (const char* name : {"a.kmd", "my file.kmd", "x:y.kmd"})
        EXPECT_TRUE(IsPlainFileName(QString::fromUtf8(name))) << name;
    for (const char* name : {"", "*.kmd", "a?.kmd", "sub/a.kmd", "..", "."})
        EXPECT_FALSE(IsPlainFileName(QString::fromUtf8(name))) << name;
}

TEST(FileKinds, TheExtensionOfTheFileNameInAnyCase) {
    const FileKind& mortgage = *FileKindOfMode(kFileModeMortgage);
    for (const char* name :
         {"a.kmd", "A.KMD", "x.Kmd", "/home/me/Loans/Elm Street.kmd", "dotted.dir/y.kmd", ".kmd",
          "my.file.kmd", "rate 6.5.KMD", "a.kcd.kmd"})
        EXPECT_TRUE(HasExtensionOf(mortgage, QString::fromUtf8(name))) << name;
    // The extension must end the whole text, so a trailing "/", point or further extension fails,
    // as does .kmd on a folder name.
    for (const char* name :
         {"", "akmd", "a.kmdx", "a.kcd", "dir.kmd/x", "a.kmd/", "a.kmd.txt", "a.kmd.", "rate 6.5"})
        EXPECT_FALSE(HasExtensionOf(mortgage, QString::fromUtf8(name))) << name;
}
