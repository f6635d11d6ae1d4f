/*
 * Maps an unmodified F1 press to a section of the user's guide. GuideSectionFor climbs from the
 * widget that received the key through its parents. At each level it tries, in order, an explicit
 * section property, the kind of a yes/no prompt, the object-name table, the screen the main window
 * currently shows, and any message box. HelpKey filters every event of the application and hands
 * the found section to its open callback, consuming the F1.
 */
#include "app/help_key.h"

#include "app/help_window.h"
#include "app/main_window.h"
#include "base/messages.h"
#include "widgets/message_box.h"
#include "widgets/save_file_dialog.h"
#include "widgets/window_placement.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMessageBox>
#include <QWidget>

namespace {

// One table entry: kSections is searched top to bottom and the first entry whose name equals the
// widget's object name wins.
struct SectionOf {
    QStringView objectName;
    QStringView section;
};

// Nearest first: a grid with a section of its own is met before the screen that holds it.
constexpr SectionOf kSections[] = {
    {u"comparisonGrid", u"compare-rows"},
    {u"paymentsGrid", u"compare-lists"},
    {u"MainMenu", u"start"},
    {u"AboutBox", u"start"},
    {u"TablesScreen", u"tables"},
    {u"ComparisonScreen", u"compare"},
    {u"AffordabilityScreen", u"afford"},
    {u"PlannerScreen", u"planner"},
    {u"BalanceGraphScreen", u"graphs"},
    {u"InterestGraphScreen", u"graphs"},
    {u"PersonalizeScreen", u"personal"},
    {u"AdditionalPaymentsEditor", u"additional"},
    {u"DaysInYearDialog", u"days"},
    {u"FirstPaymentDateDialog", u"dates"},
    {u"FileChooser", u"files"},
    {u"PrintHeaderDialog", u"printing"},
    {u"MessageBox", u"messages"},
    {u"PrintoutSaved", u"printing"},
    {u"PrintoutNotOpened", u"printing"},
    {u"PrintoutFailed", u"printing"},
    {u"ExportMessage", u"export"},
    {u"ChartNotWritten", u"graphs"},
};

// The prompt's questions, each explained where what asks it is.
QString questionSection(int16_t kind) {
    switch (kind) {
    case Question::RemoveRow: return QStringLiteral("compare-rows");
    case Question::ReplaceFile: return QStringLiteral("files");
    case Question::ContinueWithPrintout:
    case Question::PrintInColor: return QStringLiteral("graphs");
    // Every prompt kind not listed here falls to the general messages section.
    default: return QStringLiteral("messages");
    }
}

constexpr QStringView kContents = u"contents";

QString sectionNamed(const QString& objectName) {
    for (const SectionOf& s : kSections)
        if (s.objectName == objectName)
            return s.section.toString();
    return {};
}

} // namespace

QString GuideSectionFor(const QWidget* widget) {
    // Example: focus in an editor inside comparisonGrid inside ComparisonScreen; the editor
    // matches nothing, its parent gives "compare-rows", and the screen is never reached.
    for (const QWidget* w = widget; w; w = w->parentWidget()) {
        if (QString section = w->property(kGuideSectionProperty).toString(); !section.isEmpty())
            return section;
        if (auto* prompt = qobject_cast<const YesNoPrompt*>(w))
            return questionSection(prompt->kind());
        if (QString section = sectionNamed(w->objectName()); !section.isEmpty())
            return section;
        // The main window itself has the focus: the screen it shows.
        if (auto* main = qobject_cast<const MainWindow*>(w)) {
            QMdiSubWindow* sub = main->area()->currentSubWindow();
            // Only a visible sub-window with a widget counts; otherwise the walk goes on above the
            // main window and ends at "contents".
            if (sub && sub->widget() && sub->isVisible())
                return GuideSectionFor(sub->widget());
        }
        // Any other message box: the messages and what to do about them.
        if (qobject_cast<const QMessageBox*>(w))
            return QStringLiteral("messages");
    }
    return kContents.toString();
}

HelpKey::HelpKey(QWidget* mainWindow, OpenGuide open, QObject* parent)
    : QObject(parent), m_main(mainWindow), m_open(std::move(open)) {
    // Installed on the application, the filter sees key presses for every object before they reach
    // it, so F1 is caught wherever the focus is.
    qApp->installEventFilter(this);
}

bool HelpKey::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress)
        return false;
    const auto* key = static_cast<QKeyEvent*>(event);
    // Shift+F1, Ctrl+F1 and the like pass through untouched.
    if (key->key() != Qt::Key_F1 || key->modifiers() != Qt::NoModifier)
        return false;
    // A watched object that is not a widget is let through.
    auto* widget = qobject_cast<QWidget*>(watched);
    // The guide itself, and the windows of another main window, are left alone.
    if (!widget || !m_main || qobject_cast<HelpWindow*>(widget->window()) ||
        MainWindowOf(widget) != m_main)
        return false;
    m_open(GuideSectionFor(widget));
    // True consumes the press, so the focused widget never gets F1 as well.
    return true;
}
