#include "compare/comparison_printout.h"

#include "base/money.h"
#include "print/page_frame.h"
#include "tables/schedule_cells.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace {

const QString kSeparator = QString(76, u'_');
constexpr QStringView kTitle = u" Mortgage Comparisons";
constexpr QStringView kHeadings[] = {
    u"Row, Days   Amorti Retired Number  Amount    Annual    Principal   Total",
    u"Compound   -zation at end  Annual  of        Interest  + Interest  Interest",
    u"Frequency   Period of Year Paymts  Mortgage  Rate      Payment     Payment"};
constexpr QStringView kListsTitle = u"* Additional Payments Applied";
// Lines an entry line counts: itself, the separator and the empty line after it.
constexpr int kLinesPerEntry = 3;

// The lists of one band and the entry lines it prints (0, the headings, to lastEntry).
struct Band {
    int firstList;
    int lastList;
    int lastEntry;
};

// Column of list k of a band. The third band counts from 0, so its lists start at columns 1
// and 16 rather than 1 and 17.
int listColumn(int bandIndex, int j) {
    return bandIndex == 2 ? std::max(1, 16 * j) : 1 + 16 * j;
}

class ComparisonPrinter {
public:
    ComparisonPrinter(TextDevice& device, ProgramState& state, const Comparison& comparison)
        : m_device(device), m_state(state), m_cmp(comparison) {}

    void run() {
        BeginPrintPage(m_state, m_device);
        m_device.printAt(kPrintHeaderColumn, m_state.PrintHeaderLine);
        m_device.endLine();
        m_device.endLine();
        m_device.printAt(32, TitleWithRounding(kTitle, ComparisonRoundsToCents(m_cmp, m_state)));
        m_device.endLine();
        separator();
        for (QStringView heading : kHeadings) {
            m_device.printAt(2, heading.toString());
            m_device.endLine();
        }
        separator();
        m_device.printAt(1, QString());
        m_device.printLines(m_state.ReportText);
        m_device.endLine();
        m_counter = RoundToInt16(12.0 + 2.0 * m_cmp.RowCount).value_or(0);
        if (m_cmp.AppliedMaxEntries > 0)
            printLists();
        FinishPrintout(m_device);
    }

private:
    void separator() {
        m_device.printAtOrBelow(2, kSeparator);
        m_device.endLine();
        m_device.endLine();
    }

    void printLists() {
        m_device.printAt(25, kListsTitle.toString());
        m_device.endLine();
        separator();
        const int last = std::clamp(m_cmp.AppliedLastList, 0, kAppliedLists - 1);
        m_counter += 2;
        const Band bands[] = {{0, std::min(last, 4), m_cmp.GroupEntries1},
                              {5, std::min(last, 9), m_cmp.GroupEntries2},
                              {10, last, m_cmp.GroupEntries3}};
        std::vector<std::pair<int, int>> lines; // (band, entry line), in print order
        for (int b = 0; b < 3; ++b) {
            if (bands[b].firstList > last)
                break;
            for (int e = 0; e <= lastFilledEntry(bands[b]); ++e)
                lines.emplace_back(b, e);
        }
        for (std::size_t i = 0; i < lines.size(); ++i) {
            const auto [b, e] = lines[i];
            const bool more = i + 1 < lines.size();
            // A band's headings that would end the page go to the next one with its entries.
            if (e == 0 && more && lines[i + 1].first == b && fullAt(m_counter + kLinesPerEntry))
                newListsPage();
            printEntryLine(b, bands[b], e);
            // A full page gets a new one only when entry lines follow: a page with nothing
            // but the lists' title would be wasted paper. A band that goes on there shows
            // its headings again above the rest of its entries.
            if (fullAt(m_counter) && more) {
                newListsPage();
                if (const auto [nextBand, nextEntry] = lines[i + 1]; nextEntry > 0)
                    printEntryLine(nextBand, bands[nextBand], 0);
            }
        }
    }

    // The last entry line of `band` that holds a payment in one of its lists. The band's
    // count is the most entries of any list up to its last one, so a band of short lists
    // would otherwise print empty blocks, a page of them when the page breaks among them.
    int lastFilledEntry(const Band& band) const {
        int filled = 0;
        for (int k = band.firstList; k <= band.lastList; ++k) {
            const Comparison::List& when = m_cmp.AppliedWhen[std::size_t(k)];
            for (int e = kAppliedMaxPerList; e > filled; --e)
                if (!when[std::size_t(e)].isEmpty()) {
                    filled = e;
                    break;
                }
        }
        return std::min(filled, std::clamp(band.lastEntry, 0, kAppliedMaxPerList));
    }

    void printEntryLine(int bandIndex, const Band& band, int e) {
        for (int k = band.firstList; k <= band.lastList; ++k) {
            const std::size_t list = std::size_t(k);
            m_device.printAtOrBelow(listColumn(bandIndex, k - band.firstList),
                                    m_cmp.AppliedWhen[list][std::size_t(e)]);
            m_device.print(m_cmp.AppliedAmount[list][std::size_t(e)]);
        }
        separator();
        m_counter += kLinesPerEntry;
    }

    // The counter, at `counter`, passed a multiple of the lines a page holds with the entry
    // line that took it there.
    bool fullAt(int counter) const {
        const int perPage = m_state.PrintLinesPerPage;
        return perPage > 0 && (counter % perPage == 0 || (counter - 1) % perPage == 0 ||
                               (counter - 2) % perPage == 0);
    }

    void newListsPage() {
        m_device.newPage();
        BeginPrintPage(m_state, m_device);
        m_device.endLine();
        m_device.printAt(25, kListsTitle.toString());
        m_device.endLine();
        m_device.endLine();
        separator();
        m_counter = 4;
    }

    TextDevice& m_device;
    ProgramState& m_state;
    const Comparison& m_cmp;
    int m_counter = 0;
};

} // namespace

void PrintComparison(TextDevice& device, ProgramState& state, const Comparison& comparison) {
    ComparisonPrinter(device, state, comparison).run();
}
