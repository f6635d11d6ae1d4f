#pragma once
// The catalogue of messages shown in the message box and of questions asked by the Yes/No
// prompt, by their numeric codes. Texts only; what triggers each belongs to its screen.

#include <QString>
#include <cstdint>

namespace Msg {
inline constexpr int16_t NoDataToPrint = 1;
inline constexpr int16_t WrongEntry = 4;
inline constexpr int16_t YearsLimit40 = 5;
inline constexpr int16_t NoDataForGraph = 7;
inline constexpr int16_t PreviousFormat = 9;
inline constexpr int16_t NotAValidDate = 10;
inline constexpr int16_t FileNotFound = 13;
inline constexpr int16_t BadScheduleFileName = 14;
inline constexpr int16_t NoRecordsToSave = 15;
inline constexpr int16_t MonthsLimit480 = 16;
inline constexpr int16_t DaysInYearRange = 19;
inline constexpr int16_t RowLimit12 = 22;
inline constexpr int16_t BadComparisonFileName = 29;
inline constexpr int16_t BadPlanFileName = 30;
} // namespace Msg

namespace Question {
inline constexpr int16_t ContinueWithPrintout = 1;
inline constexpr int16_t PrintInColor = 2;
inline constexpr int16_t ReplaceFile = 3; // asked about the file named by the subject
inline constexpr int16_t RemoveRow = 4;   // asked about the row number given as the subject
// Asked before a file named by the subject replaces work not saved since its last change.
inline constexpr int16_t ReplaceUnsavedRows = 5;
inline constexpr int16_t ReplaceUnsavedPayments = 8;
inline constexpr int16_t ReplaceUnsavedPlan = 9;
// Asked before a plan changed since it was last saved or opened is left behind.
inline constexpr int16_t LeaveUnsavedPlan = 10;
// Asked before the program closes over rows or additional payments not saved.
inline constexpr int16_t CloseUnsavedRows = 11;
inline constexpr int16_t CloseUnsavedPayments = 12;
inline constexpr int16_t AnswerYes = 6;
inline constexpr int16_t AnswerNo = 0;
} // namespace Question

// The text of message `code`; a code outside the catalogue gives an empty text.
QString MessageText(int code);
// The question of prompt `kind`, about `subject` where the question names something (a
// file); a kind outside the catalogue gives an empty text.
QString QuestionText(int kind, const QString& subject = {});
