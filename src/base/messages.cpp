/*
 * Maps the numeric message and question codes declared in messages.h to the fixed English texts
 * that the message box and the Yes/No prompt show; when to show each is left to the caller.
 */
#include "base/messages.h"

// A plain lookup on the code: gaps in the numbering (2, 3, 6, 8 and others) fall to the default,
// like any unknown code.
QString MessageText(int code) {
    switch (code) {
    case Msg::NoDataToPrint: return QStringLiteral("No data to print. Calculate.");
    case Msg::WrongEntry: return QStringLiteral("Wrong entry, try again.");
    case Msg::YearsLimit40: return QStringLiteral("Wrong entry, 40 Years limit.");
    case Msg::NoDataForGraph: return QStringLiteral("No Data to work with. Calculate.");
    case Msg::PreviousFormat:
        return QStringLiteral("Wrong format, if in previous format will open it.");
    case Msg::NotAValidDate: return QStringLiteral("Not a valid date, try again.");
    case Msg::FileNotFound:
        return QStringLiteral("File not found or wrong format. Check Filename and/or Directory.");
    case Msg::BadScheduleFileName:
        return QStringLiteral("Bad Filename. Must be in the form MYFILE.KMD");
    case Msg::NoRecordsToSave: return QStringLiteral("No Records to save.");
    case Msg::MonthsLimit480: return QStringLiteral("Wrong entry, 480 Month limit.");
    case Msg::DaysInYearRange: return QStringLiteral("Must be between 363 and 365.25 days");
    case Msg::RowLimit12: return QStringLiteral("12 Row limit.");
    case Msg::BadComparisonFileName:
        return QStringLiteral("Bad filename, must be in the form MYFILE.KCD");
    case Msg::BadPlanFileName:
        return QStringLiteral("Bad filename, must be in the form MYFILE.KPL");
    // An empty QString for a code outside the catalogue, which a caller can tell by isEmpty().
    default: return {};
    }
}

// Every question text begins with a blank. Only the kinds whose text holds %1 use the subject, so
// the others can take the default empty subject.
QString QuestionText(int kind, const QString& subject) {
    switch (kind) {
    case Question::ContinueWithPrintout: return QStringLiteral(" Continue with Printout.");
    case Question::PrintInColor: return QStringLiteral(" Print in Color.");
    case Question::ReplaceFile:
        // QString::arg puts the subject in place of %1: a subject of "PLAN.KPL" gives " PLAN.KPL
        // already exists. Replace it?".
        return QStringLiteral(" %1 already exists. Replace it?").arg(subject);
    case Question::RemoveRow: return QStringLiteral(" Remove row %1?").arg(subject);
    case Question::ReplaceUnsavedRows:
        return QStringLiteral(" The comparison has rows not saved. Open %1 in their place?")
            .arg(subject);
    case Question::ReplaceUnsavedPayments:
        return QStringLiteral(" The additional payments are not saved. Open %1 in their place?")
            .arg(subject);
    case Question::ReplaceUnsavedPlan:
        return QStringLiteral(" The plan has changes not saved. Open %1 in their place?")
            .arg(subject);
    case Question::LeaveUnsavedPlan:
        return QStringLiteral(" The plan has changes not saved. Leave it without saving?");
    case Question::CloseUnsavedRows:
        return QStringLiteral(" The comparison has rows not saved. Close without saving?");
    case Question::CloseUnsavedPayments:
        return QStringLiteral(" The additional payments are not saved. Close without saving?");
    // Kinds without a question give an empty text, including the answer codes AnswerYes (6) and
    // AnswerNo (0).
    default: return {};
    }
}
