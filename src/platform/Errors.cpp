#include "platform/Errors.h"

#include <QRegularExpression>
#include <new>

namespace platform {

namespace {

QString shown(const QString& text, const QString& reason) {
    return reason.isEmpty() ? text : text + QLatin1Char('\n') + reason;
}

std::string developers(const QString& message, const QString& statement) {
    return (statement.isEmpty() ? message : message + QStringLiteral("\n\n") + statement).toStdString();
}

} // namespace

Error::Error(const QString& text, const QString& reason, const QString& statement)
    : std::runtime_error(developers(shown(text, reason), statement)),
      m_text(text),
      m_message(shown(text, reason)),
      m_reason(reason),
      m_statement(statement) {}

QString Error::withoutAdvice() const {
    // The advice ends with the bidding to repeat the command ("Zwolnij miejsce na dysku i powtórz
    // polecenie.", "..., a potem powtórz polecenie."): that bidding goes, the rest of the advice
    // (what to check, what to close) stays.
    static const QRegularExpression repeat(QStringLiteral("(,? a potem|,? i) powtórz polecenie\\.$"));
    QString text = m_text;
    text.replace(repeat, QStringLiteral("."));
    return shown(text, m_reason);
}

FileError fileNotWritten(const QString& path, const QString& reason) {
    return FileError(QStringLiteral("Nie można zapisać pliku %1.\n"
                                    "Sprawdź, czy na dysku jest wolne miejsce i czy folder tego pliku można "
                                    "zapisywać, a potem powtórz polecenie.")
                         .arg(path),
                     reason);
}

QString messageOf(const std::exception& e) {
    // The platform's own errors keep their text as it was given (Polish letters and all);
    // anything else carries UTF-8 in what().
    if (const auto* own = dynamic_cast<const Error*>(&e)) return own->message();
    if (dynamic_cast<const std::bad_alloc*>(&e))
        return QStringLiteral(
            "Zabrakło pamięci, by wykonać polecenie.\n"
            "Zamknij niepotrzebne programy i powtórz polecenie.");
    return QStringLiteral(
               "Polecenie przerwał nieoczekiwany błąd programu.\n"
               "Powtórz polecenie; jeśli błąd wróci, uruchom program ponownie.\n") +
           QString::fromUtf8(e.what());
}

} // namespace platform
