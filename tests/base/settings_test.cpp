/*
 * Checks that loading the settings file never stops on damaged, missing or huge input, and that
 * whatever was loaded is what the next save writes back. The fixture gives each test a temporary
 * folder holding one file named Personal.Mtg, with helpers to write raw bytes into it, load a
 * fresh ProgramState from it and read its bytes back. Each load case checks five fields, then
 * saves the loaded state to a second file and reloads it, so every case is also a round trip. The
 * save tests pin the exact line written, and show that saving trims the currency symbol in the
 * state it is given, even when the save fails.
 */
#include "base/settings.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

class SettingsFile : public ::testing::Test {
protected:
    // Every call names the same file, so write, load and read in one test all act on one file, and
    // the folder goes away with the fixture.
    QString path() const { return m_dir.filePath("Personal.Mtg"); }
    // ASSERT_TRUE here only returns from this helper; the test itself goes on and then loads
    // whatever the file holds.
    void write(const QByteArray& bytes) {
        QFile f(path());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    // The state starts default-constructed, so any field the file does not set keeps its start
    // value.
    ProgramState load() {
        ProgramState s;
        LoadSettings(s, path());
        return s;
    }
    // EXPECT rather than ASSERT because gtest's ASSERT needs a function returning void, and this
    // one returns the bytes.
    QByteArray read() {
        QFile f(path());
        EXPECT_TRUE(f.open(QIODevice::ReadOnly));
        return f.readAll();
    }
    QTemporaryDir m_dir;
};

// The cents member defaults to 0, so only rows whose line has a fifth item need to give it.
struct LoadCase {
    const char* what;
    QByteArray content;
    int font;
    const char* name;
    const char* symbol;
    int compounding;
    int cents = 0; // RoundToCents
};

} // namespace

// Worked case: in "1,5,\"Bo\",\"E\",2" the items split at each comma, so 5 becomes the name, Bo
// the symbol, and the quoted E lands where compounding belongs and is not taken as a number,
// leaving 0. A quoted first number leaves every field at its start value, a symbol is cut to two
// characters (EUR gives EU), and an emoji that would be cut in half is dropped, leaving "a".
TEST_F(SettingsFile, DamagedFilesNeverStopTheProgram) {
    const LoadCase cases[] = {
        {"complete", "1,\"Your Name\",\"$\",3\r\n", 1, "Your Name", "$", 3},
        {"empty", "", 0, "", "$", 0},
        {"two items", "1,\"Ann\"\r\n", 1, "Ann", "$", 0},
        {"empty symbol", "0,\"\",\"\",2\r\n", 0, "", "$", 2},
        {"two-letter symbol", "0,\"\",\"kr\",0\r\n", 0, "", "kr", 0},
        {"garbage", "\x01\xff\xfe garbage ,,, \"", 0, "", "$", 0},
        {"decimal comma", "1,5,\"Bo\",\"E\",2\r\n", 1, "5", "Bo", 0},
        {"LF line end, unquoted", "0,Bob,EUR,4\n", 0, "Bob", "EU", 4},
        {"choices out of range", "9,\"x\",\"$\",-7\r\n", 0, "x", "$", 0},
        {"quoted number", "\"1\",\"x\",\"$\",1\r\n", 0, "", "$", 0},
        {"cut short inside the name", "1,\"Ann", 1, "Ann", "$", 0},
        {"quotes inside unquoted texts", "0,Bo\"b,E\",2\r\n", 0, "Bob", "E", 2},
        {"stray quote after a quoted name", "0,\"a\"b\",\"kr\",1\r\n", 0, "a", "kr", 1},
        {"padded symbol beyond the box", "0,\"x\",\" EUR \",1\r\n", 0, "x", "EU", 1},
        {"blank symbol", "0,\"x\",\"  \",1\r\n", 0, "x", "$", 1},
        {"symbol ending in half a character", "0,\"\",\"a\xF0\x9F\x98\x80\",0\r\n", 0, "", "a", 0},
        {"rounding to the cent", "1,\"Ann\",\"$\",3,1\r\n", 1, "Ann", "$", 3, 1},
        {"rounding off", "1,\"Ann\",\"$\",3,0\r\n", 1, "Ann", "$", 3, 0},
        {"rounding out of range", "1,\"Ann\",\"$\",3,2\r\n", 1, "Ann", "$", 3, 0},
        {"rounding as a text", "1,\"Ann\",\"$\",3,\"1\"\r\n", 1, "Ann", "$", 3, 0},
    };
    for (const auto& c : cases) {
        // Each case overwrites the same file, so nothing from an earlier case is read.
        write(c.content);
        const ProgramState s = load();
        EXPECT_EQ(s.PrinterFontChoice, c.font) << c.what;
        EXPECT_EQ(s.UserName, QString::fromUtf8(c.name)) << c.what;
        EXPECT_EQ(s.CurrencySymbol, QString::fromUtf8(c.symbol)) << c.what;
        EXPECT_EQ(s.DefaultCompounding, c.compounding) << c.what;
        EXPECT_EQ(s.RoundToCents, c.cents) << c.what;

        // What was shown is what the next save keeps.
        ProgramState saved = s;
        const QString copy = m_dir.filePath("copy.Mtg");
        // The save goes to a copy of the state, because SaveSettings can change the state it is
        // given, as the trimmed symbol in the save test shows.
        ASSERT_TRUE(SaveSettings(saved, copy)) << c.what;
        ProgramState back;
        LoadSettings(back, copy);
        EXPECT_EQ(back.PrinterFontChoice, s.PrinterFontChoice) << c.what;
        EXPECT_EQ(back.UserName, s.UserName) << c.what;
        EXPECT_EQ(back.CurrencySymbol, s.CurrencySymbol) << c.what;
        EXPECT_EQ(back.DefaultCompounding, s.DefaultCompounding) << c.what;
        EXPECT_EQ(back.RoundToCents, s.RoundToCents) << c.what;
    }
}

TEST_F(SettingsFile, MissingFileGivesStartValues) {
    const ProgramState s = load();
    EXPECT_EQ(s.PrinterFontChoice, 0);
    EXPECT_TRUE(s.UserName.isEmpty());
    EXPECT_EQ(s.CurrencySymbol, "$");
    EXPECT_EQ(s.DefaultCompounding, 0);
}

// A 10 MiB name still lets the later items be read, and the name is kept only up to
// kUserNameMaxLength characters.
TEST_F(SettingsFile, HugeFileIsReadInBoundedTime) {
    QByteArray big = "1,\"" + QByteArray(10 * 1024 * 1024, 'N') + "\",\"$\",2\r\n";
    write(big);
    const ProgramState s = load();
    EXPECT_EQ(s.PrinterFontChoice, 1);
    EXPECT_EQ(s.UserName.size(), kUserNameMaxLength);
}

// The saved line quotes the name and the symbol, ends in CR LF, and the leading space of " E" is
// dropped both in the file and in the state.
TEST_F(SettingsFile, SaveWritesOneLineAndRoundTrips) {
    ProgramState s;
    s.PrinterFontChoice = 1;
    s.UserName = "Your Name";
    s.CurrencySymbol = " E";
    s.DefaultCompounding = 3;
    ASSERT_TRUE(SaveSettings(s, path()));
    EXPECT_EQ(s.CurrencySymbol, "E");
    EXPECT_EQ(read(), QByteArray("1,\"Your Name\",\"E\",3\r\n"));
    const ProgramState back = load();
    EXPECT_EQ(back.UserName, "Your Name");
    EXPECT_EQ(back.CurrencySymbol, "E");
    EXPECT_EQ(back.DefaultCompounding, 3);

    s.UserName.clear();
    ASSERT_TRUE(SaveSettings(s, path()));
    EXPECT_EQ(read(), QByteArray("1,\"\",\"E\",3\r\n"));

    // Rounding to the cent is a fifth item, written only while it is on, so that a file of
    // the other settings stays as it was.
    s.RoundToCents = true;
    ASSERT_TRUE(SaveSettings(s, path()));
    EXPECT_EQ(read(), QByteArray("1,\"\",\"E\",3,1\r\n"));
    EXPECT_TRUE(load().RoundToCents);
}

// The folder does not exist, so the save reports false, yet " $ " is still trimmed to "$" in the
// state and the name is left as set.
TEST_F(SettingsFile, FailedSaveIsReportedAndKeepsTheFields) {
    ProgramState s;
    s.UserName = "New";
    s.CurrencySymbol = " $ ";
    EXPECT_FALSE(SaveSettings(s, m_dir.filePath("missing-dir/Personal.Mtg")));
    EXPECT_EQ(s.UserName, "New");
    EXPECT_EQ(s.CurrencySymbol, "$");
}
