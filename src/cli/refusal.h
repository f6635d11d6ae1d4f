#pragma once
// Why a kestrane-cli command stops without its result, and the one way it is told: a usage
// error (status 2) is the problem and the command's help, anything else (a refused
// calculation, a file that cannot be read or written; status 3) its message lines.
// Each command parses into a checked options value or a refusal, runs into a result or a
// refusal, and reports the refusal through CommandLine::refuse. QtCore only.

#include <QString>
#include <QStringList>
#include <QTextStream>
#include <cstdint>
#include <utility>
#include <variant>
#include <vector>

inline constexpr int kExitOk = 0;
inline constexpr int kExitUsage = 2;
inline constexpr int kExitRefused = 3;

class Refusal {
public:
    // Options that cannot be read or do not go together; the help follows the problem.
    static Refusal usage(QString problem);
    // The program's own messages, one a line, as the screens show them.
    static Refusal messages(const std::vector<int16_t>& codes);
    // A reason in words of its own, one line.
    static Refusal reason(QString text);
    // "kestrane-cli: cannot write WHAT: REASON" for a file or standard output.
    static Refusal cannotWrite(const QString& what, const QString& reason);

    bool isUsage() const { return m_usage; }
    int status() const { return m_usage ? kExitUsage : kExitRefused; }
    // The problem of a usage error, or the lines of any other refusal.
    const QStringList& lines() const { return m_lines; }

    // Writes a refusal that is not a usage error to `err`; returns its status. A usage
    // error needs its command's help: CommandLine::refuse writes it.
    int report(QTextStream& err) const;

private:
    Refusal(bool usage, QStringList lines) : m_usage(usage), m_lines(std::move(lines)) {}
    bool m_usage;
    QStringList m_lines;
};

// A value that passed its checks, or the refusal that stopped it.
template <class T> class Checked {
public:
    Checked(T value) : m_value(std::move(value)) {}
    Checked(Refusal refusal) : m_value(std::move(refusal)) {}

    bool ok() const { return std::holds_alternative<T>(m_value); }
    const Refusal& refusal() const { return std::get<Refusal>(m_value); }
    T& operator*() { return std::get<T>(m_value); }
    const T& operator*() const { return std::get<T>(m_value); }
    T* operator->() { return &std::get<T>(m_value); }
    const T* operator->() const { return &std::get<T>(m_value); }

private:
    std::variant<T, Refusal> m_value;
};

// Writes Refusal::cannotWrite to `err`; returns the status of a failed command.
int WriteFailed(QTextStream& err, const QString& what, const QString& reason);
