// Schedule files on the tables screen: saved and opened through the chooser, answered by
// typing a name.
#include "dialogs/file_chooser.h"
#include "finance/frequencies.h"
#include "support/file_chooser_answer.h"
#include "support/full_folder.h"
#include "support/locale_scope.h"
#include "tables/tables_screen_fixture.h"

#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTimer>

#include <functional>
#include <ostream>
#include <sys/stat.h>

namespace {

class TablesFiles : public TablesScreenTest {
public:
    void SetUp() override {
        TablesScreenTest::SetUp();
        st().FileDialogPath = m_dir.path() + "/";
    }
    QString path(const QString& name) const { return m_dir.filePath(name); }
    // Presses `button` and answers the chooser with `name` (Cancel when empty), running
    // `meanwhile` just before; returns the messages shown.
    QStringList pressAndChoose(const char* button, const QString& name,
                               std::function<void()> meanwhile = {}) {
        const QStringList messages = PressAndChoose([&] { click(button); }, name, meanwhile);
        EXPECT_TRUE(m_screen->isVisible()) << "the screen is shown again";
        return messages;
    }
    // Saves over the existing file `name`, answering its replace question with Yes; returns
    // the texts shown. The chooser's button is clicked from the event loop, not from the
    // watcher's own poll, so that the watcher sees the question the chooser then asks.
    QStringList saveReplacing(const QString& name) {
        ModalWatcher watcher([name](ModalRecord& r) {
            if (auto* chooser = qobject_cast<FileChooser*>(r.widget)) {
                chooser->nameBox->setText(name);
                QTimer::singleShot(0, chooser->acceptButton, &QPushButton::click);
            } else if (r.objectName == QLatin1String("YesNoPrompt")) {
                ModalWatcher::clickButton(r.widget, QStringLiteral("yesButton"));
            } else if (auto* dialog = qobject_cast<QDialog*>(r.widget)) {
                dialog->reject();
            }
        });
        click("saveButton");
        QStringList texts;
        for (const ModalRecord& r : watcher.seen())
            if (r.objectName != QLatin1String("FileChooser"))
                texts << r.text;
        return texts;
    }
    // Leaves the screen by its exit button, which releases what the visit held.
    void leave() {
        click("exitButton");
        m_screen = nullptr;
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    QByteArray fileBytes(const QString& name) {
        QFile f(path(name));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    void writeFile(const QString& name, const QByteArray& bytes) {
        QFile f(path(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    struct Shown {
        QString principal, rate, term, compounding, frequency, dateButton, payment, total;
        bool allPayments;
        bool operator==(const Shown&) const = default;
    };
    // The input boxes without their alignment blanks, which differ between the defaults, a
    // typed entry and an opened file; the choice texts as they stand.
    Shown shown() {
        return {m_screen->principalBox->text().trimmed(),
                m_screen->rateBox->currentText().trimmed(),
                m_screen->termBox->currentText().trimmed(),
                m_screen->compoundingBox->currentText(),
                m_screen->frequencyBox->currentText(),
                m_screen->dateViewButton->text(),
                label("paymentLabel"),
                label("totalPaidLabel"),
                m_screen->allPaymentsOption->isChecked()};
    }
    QTemporaryDir m_dir;
};

void PrintTo(const TablesFiles::Shown& s, std::ostream* os) {
    *os << QStringList{s.principal, s.rate,       s.term,    s.compounding,
                       s.frequency, s.dateButton, s.payment, s.total}
               .join(u'|')
               .toStdString()
        << (s.allPayments ? " all" : " annual");
}

TEST_F(TablesFiles, SaveThenOpenGivesTheSameScreen) {
    const struct {
        const char* what;
        int kind;
        std::function<void(TablesFiles&)> enter;
        const char* term;            // as the term box shows it after the open, in 16 columns
        const char* total = nullptr; // the total paid, where it is checked
    } cases[] = {
        {"mortgage, semimonthly, every payment, additional payments", 1,
         [](TablesFiles& t) {
             t.typeInto("principalBox", QStringLiteral("123456.78"));
             t.pick("frequencyBox", QStringLiteral("  Semimonthly"));
             t.pick("compoundingBox", QStringLiteral("    Quarterly"));
             t.click("allPaymentsOption");
             ProgramState& s = t.st();
             s.PrePayYears = 25;
             for (int year = 1; year <= 25; ++year)
                 s.PrePayTable(year, 1) = Money::fromUnits(year);
             s.PrePayTable(3, 2) = Money::fromRaw(15000000);
             s.PrePayCount = 1;
             s.PrePayMonth = 5;
         },
         "              25"},
        {"a principal with cents beyond a float's precision", 1,
         [](TablesFiles& t) { t.typeInto("principalBox", QStringLiteral("654321.37")); },
         "              25"},
        {"loan of 36 months, weekly, typed days, payment dates", 2,
         [](TablesFiles& t) {
             t.typeInto("termBox", QStringLiteral("36"));
             t.pick("frequencyBox", QStringLiteral("      1 Week"));
             ApplyDaysInYearChoice(t.st(), kDaysInYearTyped, 364.5f);
             t.st().ViewPaymentDates = true;
             t.m_screen->dateViewButton->setText(QStringLiteral("&View payment No."));
         },
         "              36"},
        {"additional payment in month 3", 1,
         [](TablesFiles& t) {
             t.typeInto("principalBox", QStringLiteral("300000"));
             t.typeInto("rateBox", QStringLiteral("6.5"));
             t.typeInto("termBox", QStringLiteral("30"));
             ProgramState& s = t.st();
             s.PrePayYears = 30;
             for (int year = 1; year <= 30; ++year)
                 s.PrePayTable(year, 1) = Money::fromUnits(year);
             s.PrePayTable(5, 2) = Money::fromUnits(10000);
             s.PrePayCount = 1;
             s.PrePayMonth = PrePayCodeOfMonth(3);
         },
         "              30", "$643,078.16"},
    };
    for (const auto& c : cases) {
        open(c.kind);
        c.enter(*this);
        calculate();
        const Shown before = shown();
        if (c.total) {
            EXPECT_EQ(before.total.trimmed(), QLatin1String(c.total)) << c.what;
        }
        const ProgramState saved = st();
        const QString name = c.kind == 1 ? QStringLiteral("a.kmd") : QStringLiteral("a.kld");
        QFile::remove(path(name)); // left by an earlier case: a new file asks nothing
        EXPECT_EQ(pressAndChoose("saveButton", name), QStringList()) << c.what;
        const QByteArray bytes = fileBytes(name);
        EXPECT_TRUE(bytes.endsWith("\r\n")) << c.what;
        EXPECT_EQ(bytes.split(',').value(0),
                  QByteArray::number(saved.LoanInputs.principal, 'g', 15))
            << c.what;

        leave(); // then a fresh visit with the defaults
        open(c.kind);
        EXPECT_EQ(pressAndChoose("openButton", name), QStringList()) << c.what;
        EXPECT_EQ(shown(), before) << c.what;
        EXPECT_EQ(m_screen->termBox->currentText(), QString::fromLatin1(c.term)) << c.what;
        EXPECT_EQ(st().LoanInputs, saved.LoanInputs) << c.what;
        EXPECT_EQ(st().DaysInYear, saved.DaysInYear) << c.what;
        EXPECT_EQ(st().PeriodsPerYear1Week, saved.PeriodsPerYear1Week) << c.what;
        EXPECT_EQ(st().PrePayYears, saved.PrePayYears) << c.what;
        EXPECT_EQ(st().PrePayTable(3, 2), saved.PrePayTable(3, 2)) << c.what;
        EXPECT_EQ(st().PrePayMonth, saved.PrePayMonth) << c.what;
        EXPECT_EQ(st().ScheduleRowCount, saved.ScheduleRowCount) << c.what;
        EXPECT_EQ(st().ReportText, saved.ReportText) << c.what;
        EXPECT_EQ(c.kind == 1 ? st().LastMortgageFileName : st().LastLoanFileName, name);

        // Saved again, the file is the same byte for byte.
        EXPECT_EQ(saveReplacing(name), QStringList{" " + name + " already exists. Replace it?"})
            << c.what;
        EXPECT_EQ(fileBytes(name), bytes) << c.what;
    }
}

TEST_F(TablesFiles, AFailedOpenChangesNothingOnTheScreen) {
    const QByteArray sound = "100000,10.125,25,\"      Monthly\",\"      Monthly\",\"\",0,1,1,";
    const struct {
        const char* what;
        QByteArray bytes;
        bool missing;
    } cases[] = {
        {"empty file", "", false},
        {"too few items", sound + "0,0", false},
        {"quoted text for a number", sound + "\"0\",0,1", false},
        {"more additional payment lines than a term has years", sound + "46,0,1,365,\"O\",0",
         false},
        // Items no screen writes: read as a guess they would change the schedule.
        {"a count of 0 before its payment lines", sound + "0,0,1,365,\"O\",0\r\n1,0\r\n2,500\r\n",
         false},
        {"a principal that is a text",
         "Smith,10.125,25,\"      Monthly\",\"      Monthly\",\"\",0,1,1,0,0,1,365,\"O\",0\r\n",
         false},
        {"missing file", "", true},
    };
    for (const auto& c : cases) {
        open(1);
        typeInto("principalBox", QStringLiteral("5000"));
        calculate();
        const Shown before = shown();
        const ProgramState held = st();
        st().LastMortgageFileName = QStringLiteral("x.kmd");
        writeFile("x.kmd", c.bytes);
        // A missing file: listed when the chooser opened, gone when it is read.
        auto removeIt = [this] { QFile::remove(path("x.kmd")); };
        EXPECT_EQ(pressAndChoose("openButton", QStringLiteral("x.kmd"),
                                 c.missing ? std::function<void()>(removeIt) : nullptr),
                  QStringList{QStringLiteral(
                      "File not found or wrong format. Check Filename and/or Directory.")})
            << c.what;
        EXPECT_EQ(shown(), before) << c.what;
        EXPECT_EQ(st().LoanInputs, held.LoanInputs) << c.what;
        EXPECT_EQ(st().ScheduleRowCount, held.ScheduleRowCount) << c.what;
        EXPECT_TRUE(st().LastMortgageFileName.isEmpty()) << c.what;
    }
}

// A schedule saved on a US desktop opens on a British one with the same payment dates.
TEST_F(TablesFiles, PaymentDatesSurviveAChangeOfLocale) {
    LocaleScope scope(QLocale(QLocale::English, QLocale::UnitedStates));
    open(1);
    st().ViewPaymentDates = true;
    st().FirstPaymentDate = QStringLiteral("3/4/2027");
    m_screen->dateViewButton->setText(QStringLiteral("&View payment No."));
    calculate();
    ASSERT_EQ(m_screen->scheduleGrid->text(1, 0).trimmed(), QStringLiteral("3/4/2027"));
    EXPECT_EQ(pressAndChoose("saveButton", QStringLiteral("dates.kmd")), QStringList());
    leave();

    scope.set(QLocale(QLocale::English, QLocale::UnitedKingdom));
    open(1);
    EXPECT_EQ(pressAndChoose("openButton", QStringLiteral("dates.kmd")), QStringList());
    EXPECT_EQ(st().FirstPaymentDate, QStringLiteral("04/03/2027"));
    EXPECT_EQ(m_screen->scheduleGrid->text(1, 0).trimmed(), QStringLiteral("04/03/2027"));
}

TEST_F(TablesFiles, OpensThePreviousLayoutAndCancelsQuietly) {
    open(2);
    writeFile("old.kld", "20000,9,2,\"       Annual\",\"      Monthly\",\"\",0,1,2,0,0,2\r\n");
    EXPECT_EQ(pressAndChoose("openButton", QStringLiteral("old.kld")), QStringList());
    EXPECT_EQ(m_screen->termBox->currentText(), QStringLiteral("              24"));
    EXPECT_EQ(m_screen->rateBox->currentText(), QStringLiteral("         9.000%"));
    EXPECT_EQ(m_screen->principalBox->text(), QStringLiteral("      $20,000.00"));
    EXPECT_EQ(m_screen->compoundingBox->currentText(), QStringLiteral("       Annual"));
    EXPECT_TRUE(m_screen->allPaymentsOption->isChecked());
    EXPECT_NE(st().ScheduleRowCount, 0) << "opening recalculates";

    const Shown before = shown();
    EXPECT_EQ(pressAndChoose("openButton", QString()), QStringList());
    EXPECT_EQ(pressAndChoose("saveButton", QString()), QStringList());
    EXPECT_EQ(shown(), before);
}

TEST_F(TablesFiles, AFailedSaveKeepsTheOldFileAndTheRememberedName) {
    open(1);
    calculate();
    ASSERT_TRUE(QDir(m_dir.path()).mkdir("dir.kmd"));
    ASSERT_TRUE(QDir(m_dir.path()).mkpath("sub/dir.kmd"));
    writeFile("keep.kmd", "old");
    st().LastMortgageFileName = QStringLiteral("keep.kmd");
    const QStringList bad{QStringLiteral("Bad Filename. Must be in the form MYFILE.KMD")};
    for (const char* name : {"dir.kmd", "sub/dir.kmd"})
        EXPECT_EQ(pressAndChoose("saveButton", QString::fromLatin1(name)), bad) << name;
    EXPECT_TRUE(QFileInfo(path("dir.kmd")).isDir());
    EXPECT_EQ(fileBytes("keep.kmd"), QByteArray("old"));
    EXPECT_EQ(st().LastMortgageFileName, QStringLiteral("keep.kmd"));
    EXPECT_EQ(QDir(m_dir.path()).entryList(QDir::Files), QStringList{"keep.kmd"});
    EXPECT_EQ(QDir(path("sub")).entryList(QDir::Files), QStringList());

    // Saving over an existing file replaces it after a Yes.
    st().FileDialogPath = m_dir.path() + "/"; // the typed directory became the chooser's
    EXPECT_EQ(saveReplacing(QStringLiteral("keep.kmd")),
              QStringList{" keep.kmd already exists. Replace it?"});
    EXPECT_TRUE(fileBytes("keep.kmd").startsWith("100000,10.125,25,"));
}

// A save that fails for a reason other than the name says that reason, not the name message;
// nothing is left behind and the remembered name stays.
TEST_F(TablesFiles, AFailedSaveSaysWhyWhenTheNameIsNotTheReason) {
    open(1);
    calculate();
    // A pipe under the name (another user's, in a shared folder) is refused, never written to.
    const QString pipe = path(QStringLiteral("pipe.kmd"));
    ASSERT_EQ(::mkfifo(QFile::encodeName(pipe).constData(), 0666), 0);
    EXPECT_EQ(pressAndChoose("saveButton", QStringLiteral("pipe.kmd")),
              QStringList{pipe + QStringLiteral(" could not be saved: it is a pipe, not a file.")});

    FullFolder full;
    if (!full.mounted())
        GTEST_SKIP() << "cannot mount a small file system here";
    full.fillUp();
    st().LastMortgageFileName = QStringLiteral("keep.kmd");
    st().FileDialogPath = QFileInfo(full.filePath("x")).absolutePath() + "/";
    const QString target = full.filePath(QStringLiteral("new.kmd"));
    EXPECT_EQ(
        pressAndChoose("saveButton", QStringLiteral("new.kmd")),
        QStringList{target + QStringLiteral(" could not be saved: No space left on device.")});
    EXPECT_EQ(full.entries(), QStringList{"filler"});
    EXPECT_EQ(st().LastMortgageFileName, QStringLiteral("keep.kmd"));
}

} // namespace
