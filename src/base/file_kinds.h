#pragma once
// The kinds of data file the file chooser offers, by the mode that asks for them,
// and the check a chosen name must pass before a file is written under it. Constants and
// plain text checks only; no file system access, no widgets.

#include <QStringView>
#include <cstdint>

inline constexpr int16_t kFileModeMortgage = 1;
inline constexpr int16_t kFileModeLoan = 2;
inline constexpr int16_t kFileModeComparison = 3;
inline constexpr int16_t kFileModePlan = 4;

struct FileKind {
    int16_t mode;
    QStringView pattern;   // of the file list
    QStringView typeText;  // of the file type label
    QStringView extension; // required, in any letter case (HasExtensionOf)
    QStringView mustUse;   // the message for another extension
};

inline constexpr FileKind kFileKinds[] = {
    {kFileModeMortgage, u"*.kmd", u"Mortgage Database (*.kmd)", u".KMD", u"Must use .KMD"},
    {kFileModeLoan, u"*.kld", u"Loan Database (*.kld)", u".KLD", u"Must use .KLD"},
    {kFileModeComparison, u"*.kcd", u"Compare Database (*.kcd)", u".KCD", u"Must use .KCD"},
    {kFileModePlan, u"*.kpl", u"Loan Plan (*.kpl)", u".KPL", u"Must use .KPL"},
};

// The kind asked for by `mode`; nullptr for any other mode.
constexpr const FileKind* FileKindOfMode(int16_t mode) {
    for (const FileKind& kind : kFileKinds)
        if (kind.mode == mode)
            return &kind;
    return nullptr;
}

// Whether the file name in `name` (the part after its last "/", so a typed path qualifies
// by its file alone) ends in the extension of `kind`, in any letter case. The extension is
// the last suffix, as the desktop takes it: "rate 6.5.kmd" is a mortgage file.
inline bool HasExtensionOf(const FileKind& kind, QStringView name) {
    const QStringView file = name.mid(name.lastIndexOf(u'/') + 1);
    const qsizetype dot = file.lastIndexOf(u'.');
    return dot >= 0 && file.mid(dot).compare(kind.extension, Qt::CaseInsensitive) == 0;
}

// Whether a chosen name can be written in the chosen directory as it stands: not empty, no
// directory part and no wildcard. The chooser moves to a typed directory and filters by a
// typed pattern, so it hands back plain names; the writers check all the same, since a file
// literally named "*.kmd" is no file the user meant to make.
inline bool IsPlainFileName(QStringView name) {
    if (name.isEmpty() || name == u"." || name == u"..")
        return false;
    for (QChar c : name)
        if (c == u'/' || c == u'*' || c == u'?')
            return false;
    return true;
}
