/*
 * Tests writing and reading the schedule file, a comma-separated text whose first line holds the
 * loan's inputs and whose further lines each hold a year and an additional payment amount.
 * ThreeYearMortgage builds one record, and kThreeYearMortgageFile holds the exact bytes the writer
 * must produce from it. Bytes go through ScheduleFileBytes and ReadScheduleFile, and then through
 * ApplyScheduleFileRecord into a ProgramState. Several tests switch the locale with LocaleScope,
 * because neither numbers nor dates in the file may follow the desktop's locale. Other tests cover
 * refused input, the shorter previous layout and files saved to disk.
 */
#include "base/dates.h"
#include "finance/frequencies.h"
#include "support/locale_scope.h"
#include "tables/schedule_engine.h"
#include "tables/schedule_file.h"

#include <QLocale>
#include <QTemporaryDir>
#include <clocale>
#include <gtest/gtest.h>

namespace {

// A mortgage of 3 years with an additional payment in year 2, semimonthly payments.
ScheduleFileRecord ThreeYearMortgage() {
    // The expected file below was written from these exact values, so changing any of them means
    // changing kThreeYearMortgageFile as well.
    ScheduleFileRecord r;
    r.principal = 100000;
    r.ratePercent = 10.125f;
    r.years = 3;
    r.compoundingText = CompoundingChoice[0].text.toString();
    r.frequencyText = FrequencyChoice[1].text.toString();
    r.firstPaymentDate = QDate(2027, 1, 15);
    r.daysInYearChoice = 1;
    r.showPayments = 1;
    r.prePayYears = 3;
    r.prePayCount = 1;
    r.tableKind = 1;
    r.daysInYear = 365;
    // Column 1 of each year row holds its year, which the file writes as "1,0", "2,0" and "3,0"
    // when column 2 is empty.
    for (int year = 1; year <= 3; ++year)
        r.prePayTable(year, 1) = Money::fromUnits(year);
    // This raw value is written as 1000.5 in the file, and "1000.5" reads back as this same raw
    // value.
    r.prePayTable(2, 2) = Money::fromRaw(10005000);
    return r;
}

// The items follow the record's field order: principal, rate, years, compounding text, frequency
// text, date, view of dates, days choice, show payments, prePayYears, prePayCount, table kind,
// days in year, the quoted marker and the month item. The texts keep their leading blanks inside
// quotes. The date is written month first, with no leading zeros. prePayYears 3 gives three year
// lines, and every line ends in CR LF.
const char kThreeYearMortgageFile[] =
    "100000,10.125,3,\"      Monthly\",\"  Semimonthly\",\"1/15/2027\",0,1,1,3,1,1,365,\"O\",0\r\n"
    "1,0\r\n"
    "2,1000.5\r\n"
    "3,0\r\n";

// Compares every field except layout, so a record read from either layout can be checked against
// the record it was written from.
void ExpectSameRecord(const ScheduleFileRecord& a, const ScheduleFileRecord& b, const char* what) {
    EXPECT_EQ(a.principal, b.principal) << what;
    EXPECT_EQ(a.ratePercent, b.ratePercent) << what;
    EXPECT_EQ(a.years, b.years) << what;
    EXPECT_EQ(a.compoundingText, b.compoundingText) << what;
    EXPECT_EQ(a.frequencyText, b.frequencyText) << what;
    EXPECT_EQ(a.firstPaymentDate, b.firstPaymentDate) << what;
    EXPECT_EQ(a.viewPaymentDates, b.viewPaymentDates) << what;
    EXPECT_EQ(a.daysInYearChoice, b.daysInYearChoice) << what;
    EXPECT_EQ(a.showPayments, b.showPayments) << what;
    EXPECT_EQ(a.prePayYears, b.prePayYears) << what;
    EXPECT_EQ(a.prePayCount, b.prePayCount) << what;
    EXPECT_EQ(a.tableKind, b.tableKind) << what;
    EXPECT_EQ(a.daysInYear, b.daysInYear) << what;
    EXPECT_EQ(a.prePayMonth, b.prePayMonth) << what;
    // Row 0 is included even though ThreeYearMortgage only fills rows 1 to 3, so a stray amount in
    // row 0 would also fail.
    for (int row = 0; row < kYearRows; ++row)
        for (int col = 1; col <= 2; ++col)
            EXPECT_EQ(a.prePayTable(row, col), b.prePayTable(row, col)) << what << " row " << row;
}

} // namespace

TEST(ScheduleFile, WritesTheLayoutExactly) {
    // The whole file must match byte for byte, including the padding inside the quotes and the CR
    // LF line ends.
    EXPECT_EQ(ScheduleFileBytes(ThreeYearMortgage()), QByteArray(kThreeYearMortgageFile));
    // The principal with as many digits as it needs; rates and terms as 32-bit values.
    ScheduleFileRecord r = ThreeYearMortgage();
    // 654321.37 needs all of its digits. The float 6.1f holds roughly 6.0999999, but it must be
    // written in its short form, "6.1".
    r.principal = 654321.37;
    r.ratePercent = 6.1f;
    EXPECT_TRUE(ScheduleFileBytes(r).startsWith("654321.37,6.1,3,")) << ScheduleFileBytes(r).data();
}

// Each case is written, read and written again in C, de_DE and fr_FR. The last two use a decimal
// comma, which would split a number into two items if the writer followed the locale.
TEST(ScheduleFile, RoundTripsInEveryLocale) {
    ScheduleFileRecord loan = ThreeYearMortgage();
    loan.tableKind = 2;
    loan.principal = 20000.25;
    loan.ratePercent = 7.5f;
    loan.years = 3; // 36 months
    loan.frequencyText = FrequencyChoice[3].text.toString();
    // A typed days choice with a fractional day count checks that daysInYear is kept when the
    // choice is typed.
    loan.daysInYearChoice = kDaysInYearTyped;
    loan.daysInYear = 364.5f;
    loan.viewPaymentDates = 1;
    loan.showPayments = 2;
    loan.prePayMonth = 12;
    // Day 4 and month 3 differ, so swapping the order of month and day would show up as a
    // different date.
    loan.firstPaymentDate = QDate(2027, 3, 4); // 4 March, not 3 April
    ScheduleFileRecord noPayments = ThreeYearMortgage();
    noPayments.prePayYears = 0;
    noPayments.prePayCount = 0;
    // An empty table with prePayYears 0 gives a file with no year lines. Half a year and 5e7 check
    // that short and exponent-sized numbers read back unchanged.
    noPayments.prePayTable.clear();
    noPayments.years = 0.5f;
    noPayments.principal = 5e7;
    // A term of 7 months needs all seven digits of its 32-bit value (0.5833333) to reopen
    // with the same payment.
    ScheduleFileRecord sevenMonths = loan;
    // 7/12 as a float: written with fewer digits, it would reopen as a slightly different term.
    sevenMonths.years = 7.0f / 12.0f;
    sevenMonths.ratePercent = 6.875f;

    const struct {
        const char* what;
        ScheduleFileRecord record;
    } cases[] = {{"mortgage with a payment", ThreeYearMortgage()},
                 {"loan, typed days", loan},
                 {"no payment lines", noPayments},
                 {"loan of 7 months", sevenMonths}};
    LocaleScope scope;
    for (const char* localeName : {"C", "de_DE", "fr_FR"}) {
        // Each locale is set both as a QLocale and as a C locale name with a UTF-8 suffix.
        scope.set(QLocale(QString::fromLatin1(localeName)),
                  (std::string(localeName) + ".UTF-8").c_str());
        for (const auto& c : cases) {
            const QByteArray bytes = ScheduleFileBytes(c.record);
            const std::optional<ScheduleFileRecord> read = ReadScheduleFile(bytes);
            ASSERT_TRUE(read) << c.what << " in " << localeName;
            // The writer always puts out the current layout, with all fifteen items on the first
            // line.
            EXPECT_EQ(read->layout, ScheduleFileLayout::Current);
            ExpectSameRecord(*read, c.record, c.what);
            // Writing the record that was read must give the same bytes again, so reading loses
            // nothing the writer puts out.
            EXPECT_EQ(ScheduleFileBytes(*read), bytes) << c.what << " in " << localeName;
        }
    }
}

// Files the writer never produces must still open: the 12-item first line of the previous layout,
// numbers in freer forms, and items without line breaks.
TEST(ScheduleFile, ReadsThePreviousLayoutAndHandWrittenFiles) {
    const struct {
        const char* what;
        QByteArray bytes;
        ScheduleFileLayout layout;
        double principal;
        float years;
        int16_t prePayYears;
        Money secondAmount;
    } cases[] = {
        {"previous layout, 12 items",
         "100000,10.125,3,\"      Monthly\",\"  Semimonthly\","
         "\"1/15/2027\",0,1,1,2,1,1\r\n1,0\r\n2,1000.5\r\n",
         ScheduleFileLayout::Previous, 100000, 3, 2, Money::fromRaw(10005000)},
        {"leading point, exponent, blanks, LF",
         "5E+07, .5 ,  3,\"      Monthly\", \"  Semimonthly\",\"\",0,1,1,2,1,1,365,\"O\",0\n"
         "1, 0\n 2,1.5E3\n",
         ScheduleFileLayout::Current, 5e7, 3, 2, Money::fromUnits(1500)},
        {"all items on one line, date and marker unquoted",
         "1,2,3,\"      Monthly\",\"      Monthly\",1/15/2027,0,1,1,1,0,1,365,O,0,1,0",
         ScheduleFileLayout::Current, 1, 3, 1, Money()},
    };
    // In the first case the first line stops after the table kind, so the record is marked
    // Previous. The second case reads ".5" as the rate, "5E+07" as the principal and "1.5E3" as
    // 1500, and accepts blanks and bare LF. The third, with prePayYears 1, takes its trailing
    // "1,0" as the one year line, so row 2's amount stays an empty Money.
    for (const auto& c : cases) {
        const std::optional<ScheduleFileRecord> read = ReadScheduleFile(c.bytes);
        ASSERT_TRUE(read) << c.what;
        EXPECT_EQ(read->layout, c.layout) << c.what;
        EXPECT_EQ(read->principal, c.principal) << c.what;
        EXPECT_EQ(read->years, c.years) << c.what;
        EXPECT_EQ(read->prePayYears, c.prePayYears) << c.what;
        EXPECT_EQ(read->prePayTable(2, 2), c.secondAmount) << c.what;
    }
}

// Each case spoils one item of a sound file; every one of them must make ReadScheduleFile return
// nothing rather than a guessed record.
TEST(ScheduleFile, RefusesWhatIsNotASoundFile) {
    const QByteArray texts = "\"      Monthly\",\"      1 Week\",\"\"";
    // head stops just before prePayYears: principal 1, rate 2, years 3, the two texts, an empty
    // date, then view 0, days choice 1 and show payments 1.
    const QByteArray head = "1,2,3," + texts + ",0,1,1,";
    // Values are refused when they are out of range: a count of 1e9 or -1, a principal or amount
    // of 1e11, a rate of 1e31, a view of dates of 2, a days choice of 7 or a table kind of 3. They
    // are also refused when they do not parse, for example "Smith", "3years", "soon" or
    // "2/30/2027". A prePayYears that disagrees with the year lines actually given is refused as
    // well.
    const struct {
        const char* what;
        QByteArray bytes;
    } cases[] = {
        {"empty", ""},
        {"eleven items", head + "0,0"},
        {"quoted text for the principal", "\"1\",2,3," + texts + ",0,1,1,0,0,1"},
        {"unknown compounding text", "1,2,3,\"Monthly\",\"      1 Week\",\"\",0,1,1,0,0,1"},
        {"quoted text for a count", head + "\"0\",0,1"},
        {"count of a billion", head + "1e9,0,1,365,\"O\",0"},
        {"negative count", head + "-1,0,1,365,\"O\",0"},
        {"more lines than years", head + "46,0,1,365,\"O\",0"},
        {"count beyond the lines given", head + "2,0,1,365,\"O\",0\r\n1,0\r\n"},
        {"exponent of 400", "1e400,2,3," + texts + ",0,1,1,0,0,1"},
        {"rate beyond any rate", "1,1e31,3," + texts + ",0,1,1,0,0,1"},
        {"amount of a hundred billion", head + "1,0,1,365,\"O\",0\r\n1,1e11\r\n"},
        {"principal of a hundred billion", "1e11,2,3," + texts + ",0,1,1,0,0,1"},
        {"typed days out of range", "1,2,3," + texts + ",0,4,1,0,0,1,0,\"O\",0"},
        // Items no screen writes, which read as a guess would change the schedule.
        {"principal as a text", "Smith,2,3," + texts + ",0,1,1,0,0,1,365,\"O\",0"},
        {"principal empty", ",2,3," + texts + ",0,1,1,0,0,1,365,\"O\",0"},
        {"negative principal", "-1,2,3," + texts + ",0,1,1,0,0,1,365,\"O\",0"},
        {"negative rate", "1,-2,3," + texts + ",0,1,1,0,0,1,365,\"O\",0"},
        {"number with a text after it", "1,2,3years," + texts + ",0,1,1,0,0,1,365,\"O\",0"},
        {"payment date that is no date", "1,2,3,\"      Monthly\",\"      1 Week\",\"soon\","
                                         "0,1,1,0,0,1,365,\"O\",0"},
        {"payment date not in the calendar", "1,2,3,\"      Monthly\",\"      1 Week\","
                                             "\"2/30/2027\",0,1,1,0,0,1,365,\"O\",0"},
        {"view of dates 2", "1,2,3," + texts + ",2,1,1,0,0,1,365,\"O\",0"},
        {"days choice empty", "1,2,3," + texts + ",0,,1,0,0,1,365,\"O\",0"},
        {"days choice 7", "1,2,3," + texts + ",0,7,1,0,0,1,365,\"O\",0"},
        {"view of payments 0", head.left(head.size() - 2) + "0,0,0,1,365,\"O\",0"},
        {"view of payments 3", head.left(head.size() - 2) + "3,0,0,1,365,\"O\",0"},
        {"table kind 3", head + "0,0,3,365,\"O\",0"},
        {"more counted than lines", head + "1,2,1,365,\"O\",0\r\n1,100\r\n"},
        {"days in year empty", head + "0,0,1,,\"O\",0"},
        {"a count of 0 with its lines", head + "0,0,1,365,\"O\",0\r\n1,0\r\n2,500\r\n"},
        {"a count empty with its lines", head + ",1,1,365,\"O\",0\r\n1,0\r\n2,500\r\n"},
        {"a count as a text with its lines", head + "two,1,1,365,\"O\",0\r\n1,0\r\n2,500\r\n"},
        {"a payment as a text", head + "2,1,1,365,\"O\",0\r\n1,0\r\n2,five\r\n"},
    };
    // Both sound files are checked first, so each refusal below can only come from the one item
    // its case changes.
    ASSERT_TRUE(ReadScheduleFile(head + "0,0,1,365,\"O\",0")) << "the sound file they spoil";
    ASSERT_TRUE(ReadScheduleFile(head + "2,1,1,365,\"O\",0\r\n1,0\r\n2,500\r\n"))
        << "the sound file with payments";
    // What the last items hold beyond the screen's values keeps its documented reading: days
    // in year that only a typed choice uses, a month outside the year.
    EXPECT_TRUE(ReadScheduleFile(head + "0,0,1,0,\"O\",0")) << "days of a fixed choice";
    // Month 13 opens, and a later test shows it being read as month 1.
    EXPECT_TRUE(ReadScheduleFile(head + "0,0,1,365,\"O\",13")) << "month 13";
    // "view of payments 0" drops the last two characters, "1,", from head, so its first added
    // item, 0, takes the place of show payments. Show payments must therefore be 1 or 2.
    for (const auto& c : cases)
        EXPECT_FALSE(ReadScheduleFile(c.bytes)) << c.what;

    // At most 45 additional payment lines, one for each year row.
    const auto withLines = [&](int lines) {
        QByteArray bytes = head + QByteArray::number(lines) + ",0,1,365,\"O\",0\r\n";
        for (int year = 1; year <= lines; ++year)
            bytes += QByteArray::number(year) + ",0\r\n";
        return bytes;
    };
    // 45 is the most the reader takes; 46 fails even though every line it promises is present.
    EXPECT_TRUE(ReadScheduleFile(withLines(45))) << "45 lines";
    EXPECT_FALSE(ReadScheduleFile(withLines(46))) << "46 lines, all given";
}

TEST(ScheduleFile, OpeningPutsTheRecordIntoTheState) {
    ProgramState state;
    // The state starts with typed days of 364, so the test can see whether opening keeps that
    // value or replaces it.
    ApplyDaysInYearChoice(state, kDaysInYearTyped, 364.0f);
    ScheduleFileRecord r = ThreeYearMortgage();
    r.daysInYearChoice = kDaysInYearTyped;
    r.daysInYear = 363.5f;
    // The record's count of 0 disagrees with the one amount it holds, year 2's 1000.5, and opening
    // leaves the state with a count of 1.
    r.prePayCount = 0; // a count that disagrees with the amounts
    // 7 is outside the show-payment values, and opening turns it into kShowAllPayments.
    r.showPayments = 7;

    r.layout = ScheduleFileLayout::Previous; // no days in the file: the days in force stay
    ApplyScheduleFileRecord(state, r);
    // A previous-layout file has no days in year, so the 364 set earlier stays and the one-week
    // periods stay at 364 / 7 = 52.
    EXPECT_EQ(state.DaysInYear, 364.0f);
    EXPECT_EQ(state.PeriodsPerYear1Week, 52.0);
    EXPECT_EQ(state.PrePayCount, 1);
    EXPECT_EQ(state.PrePayYears, 3);
    EXPECT_EQ(state.ShowPayments, kShowAllPayments);

    r.layout = ScheduleFileLayout::Current;
    ApplyScheduleFileRecord(state, r);
    // The current layout brings its own 363.5 days, and the two-week periods follow from it: 363.5
    // / 14, about 25.96.
    EXPECT_EQ(state.DaysInYear, 363.5f);
    EXPECT_EQ(state.PeriodsPerYear2Weeks, 363.5 / 14);
    EXPECT_EQ(state.LoanInputs.years, 3.0f);
}

// The payment date is written in one form whatever the desktop's locale, and opens as the
// same day in any other.
TEST(ScheduleFile, TheDateIsTheSameDayInEveryLocale) {
    // For every pair of writing and reading locales, the day must survive both the file and the
    // state's text form of the date.
    const QDate march4(2027, 3, 4);
    const QString compounding = CompoundingChoice[0].text.toString();
    const QString frequency = FrequencyChoice[0].text.toString();
    const char* const locales[] = {"en_US", "en_GB", "de_DE", "fr_FR", "C"};
    LocaleScope scope;
    for (const char* writer : locales) {
        scope.set(QLocale(QString::fromLatin1(writer)));
        ProgramState state; // as the mortgage tables hold it
        state.TableKind = kTableKindMortgage;
        state.ShowPayments = kShowAnnual;
        // The state holds the date as text in the writer's short format, so the record has to
        // parse that text before it writes the date out month first.
        state.FirstPaymentDate = FormatShortDate(march4, QLocale());
        const QByteArray bytes =
            ScheduleFileBytes(ScheduleFileRecordFromState(state, compounding, frequency));
        // Whatever the writer's locale, the file holds the same month-first text.
        EXPECT_TRUE(bytes.contains(",\"3/4/2027\",")) << writer << ": " << bytes.data();
        for (const char* reader : locales) {
            scope.set(QLocale(QString::fromLatin1(reader)));
            const std::optional<ScheduleFileRecord> record = ReadScheduleFile(bytes);
            ASSERT_TRUE(record) << writer;
            ProgramState opened;
            ApplyScheduleFileRecord(opened, *record);
            // After opening, the state holds the date again as text, this time in the reader's
            // short format.
            EXPECT_EQ(opened.FirstPaymentDate, FormatShortDate(march4, QLocale()))
                << "written in " << writer << ", read in " << reader;
        }
    }
}

// Earlier files hold the short date of the desktop that wrote them: each form is read as the
// day it was, whatever the locale reading it; a file without a date keeps the date in force.
TEST(ScheduleFile, ReadsTheDatesEarlierFilesHold) {
    // Each text is read as the date given beside it, in every reading locale. Forms with a dot, a
    // dash or a leading year, or with a day above 12 or a two-digit day and month, are taken as
    // day first or ISO. A plain slash form is read month first.
    const struct {
        const char* text;
        QDate date;
    } cases[] = {
        {"3/4/2027", {2027, 3, 4}},     // US English, and the form files are written in
        {"12/11/2026", {2026, 12, 11}}, // the same
        {"3/4/97", {1997, 3, 4}},       // with a two-digit year
        {"4/13/2027", {2027, 4, 13}},
        {"05/04/2026", {2026, 4, 5}},  // British English: two digits, day first
        {"13/4/2027", {2027, 4, 13}},  // day first, as the 13 shows
        {"15.01.2027", {2027, 1, 15}}, // German
        {"01.02.2027", {2027, 2, 1}},
        {"1-2-2027", {2027, 2, 1}},   // Dutch
        {"2027-03-04", {2027, 3, 4}}, // ISO, as kestrane-cli wrote it
        {"2027/3/4", {2027, 3, 4}},
        {"", {}},
    };
    // Stands in the state as the date in force, which an empty date in the file must leave alone.
    const QDate before(2030, 6, 30);
    LocaleScope scope;
    for (const char* reader : {"en_US", "en_GB", "de_DE"}) {
        scope.set(QLocale(QString::fromLatin1(reader)));
        for (const auto& c : cases) {
            const QByteArray bytes = QByteArray("1,2,3,\"      Monthly\",\"      Monthly\",\"") +
                                     c.text + "\",1,1,1,0,0,1,365,\"O\",0\r\n";
            const std::optional<ScheduleFileRecord> record = ReadScheduleFile(bytes);
            ASSERT_TRUE(record) << c.text;
            EXPECT_EQ(record->firstPaymentDate, c.date) << c.text;
            ProgramState state;
            state.FirstPaymentDate = FormatShortDate(before, QLocale());
            ApplyScheduleFileRecord(state, *record);
            // The state's text is parsed back in the same locale, to compare days rather than the
            // text itself.
            EXPECT_EQ(ParseDate(state.FirstPaymentDate, QLocale(), Today()),
                      c.date.isValid() ? c.date : before)
                << c.text << " read in " << reader;
        }
    }
}

// A personal loan's term comes back as the whole months it was typed in, also from a file
// that holds its years in seven digits; a mortgage's years are taken as they stand.
TEST(ScheduleFile, ALoanTermReadsBackInWholeMonths) {
    // 3.083333 × 12 = 36.999996 and 0.5833333 × 12 = 6.9999996, so a loan rounds these to 37 and 7
    // months. 40 years stays 40. The same 3.083333 for a mortgage is kept as it stands.
    const struct {
        const char* years;
        int16_t tableKind;
        float expected;
    } cases[] = {
        {"3.083333", kTableKindLoan, float(37 / 12.0)},
        {"3.0833333", kTableKindLoan, float(37 / 12.0)},
        {"0.5833333", kTableKindLoan, float(7 / 12.0)},
        {"40", kTableKindLoan, 40.0f},
        {"3.083333", kTableKindMortgage, 3.083333f},
    };
    for (const auto& c : cases) {
        // The file's table-kind item is 2 in every case, so the different outcomes come from
        // state.TableKind, which is set before the apply.
        const QByteArray bytes =
            QByteArray("25000,9.9,") + c.years +
            ",\"      Monthly\",\"      Monthly\",\"\",0,1,1,0,0,2,365,\"O\",0\r\n";
        const std::optional<ScheduleFileRecord> record = ReadScheduleFile(bytes);
        ASSERT_TRUE(record) << c.years;
        ProgramState state;
        state.TableKind = c.tableKind;
        ApplyScheduleFileRecord(state, *record);
        EXPECT_EQ(float(state.LoanInputs.years), c.expected) << c.years << " kind " << c.tableKind;
    }
}

// The month of the additional payments stands in the last item of the first line, where
// files of the earlier program hold 0; a month outside the year, or a file without the item,
// gives the first month.
TEST(ScheduleFile, KeepsTheMonthOfTheAdditionalPayments) {
    const struct {
        int month; // as the editor keeps it
        const char* lineEnd;
    } written[] = {{1, ",\"O\",0\r\n"}, {3, ",\"O\",3\r\n"}, {12, ",\"O\",12\r\n"}};
    for (const auto& c : written) {
        ProgramState state;
        state.PrePayMonth = PrePayCodeOfMonth(c.month);
        // Only the first line is kept. split removes the '\n' and leaves the '\r', so adding "\n"
        // restores the CR LF ending that lineEnd expects.
        const QByteArray firstLine =
            ScheduleFileBytes(ScheduleFileRecordFromState(state, QString(), QString()))
                .split('\n')
                .value(0) +
            "\n";
        EXPECT_TRUE(firstLine.endsWith(c.lineEnd)) << c.month << ": " << firstLine.data();
    }

    // head has twelve items, which is a whole previous-layout line when nothing follows it.
    const QByteArray head = "1,2,3,\"      Monthly\",\"      Monthly\",\"\",0,1,1,0,0,1";
    const struct {
        const char* what;
        QByteArray bytes;
        int month;
    } read[] = {
        {"0, as the earlier program wrote", head + ",365,\"O\",0", 1},
        {"month 3", head + ",365,\"O\",3", 3},
        {"month 12", head + ",365,\"O\",12", 12},
        {"13", head + ",365,\"O\",13", 1},
        {"-1", head + ",365,\"O\",-1", 1},
        {"previous layout", head, 1},
    };
    for (const auto& c : read) {
        const std::optional<ScheduleFileRecord> record = ReadScheduleFile(c.bytes);
        ASSERT_TRUE(record) << c.what;
        ProgramState state;
        // Month 7 held before the open never survives: every case, the previous layout included,
        // expects the file's month or month 1.
        state.PrePayMonth = PrePayCodeOfMonth(7); // held before the open
        ApplyScheduleFileRecord(state, *record);
        EXPECT_EQ(PrePayMonthOfCode(state.PrePayMonth), c.month) << c.what;
    }
}

TEST(ScheduleFile, SavesAndOpensThroughTheFileSystem) {
    // The temporary directory and its files are removed when dir goes out of scope.
    QTemporaryDir dir;
    const QString path = dir.filePath("a.kmd");
    ASSERT_TRUE(SaveScheduleFile(path, ThreeYearMortgage()));
    const std::optional<ScheduleFileRecord> read = OpenScheduleFile(path);
    ASSERT_TRUE(read);
    ExpectSameRecord(*read, ThreeYearMortgage(), "saved");
    // A missing file and a path that names a directory both fail, without any exception.
    EXPECT_FALSE(OpenScheduleFile(dir.filePath("missing.kmd")));
    EXPECT_FALSE(SaveScheduleFile(dir.path(), ThreeYearMortgage())) << "a directory";
}
