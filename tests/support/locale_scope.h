#pragma once
// Changes the default QLocale (and, when asked, the C library's locale) for the life of a
// scope and puts back what was there before, also when a failed assertion leaves the test
// early, so no test sees a locale another one chose.

#include <QLocale>
#include <clocale>
#include <string>

class LocaleScope {
public:
    LocaleScope() : m_qt(QLocale()), m_c(std::setlocale(LC_ALL, nullptr)) {}
    explicit LocaleScope(const QLocale& locale) : LocaleScope() { set(locale); }
    ~LocaleScope() {
        QLocale::setDefault(m_qt);
        std::setlocale(LC_ALL, m_c.c_str());
    }
    LocaleScope(const LocaleScope&) = delete;
    LocaleScope& operator=(const LocaleScope&) = delete;

    // `cName` (e.g. "de_DE.UTF-8") also sets the C library's locale.
    void set(const QLocale& locale, const char* cName = nullptr) {
        QLocale::setDefault(locale);
        if (cName)
            std::setlocale(LC_ALL, cName);
    }

private:
    QLocale m_qt;
    std::string m_c;
};
