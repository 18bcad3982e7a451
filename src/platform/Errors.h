#pragma once
// Exceptions raised by the platform layer. Every handler of the program lets them travel
// to the outermost handler, which shows the message in the standard error box.
//
// What the user sees, message(), is Polish: it says what failed and what to do, and the
// engine's or the system's own words (reason()) may follow on a line of their own. A statement
// that failed holds the user's data (a client's name and address): it is kept for developers
// and tests in statement() and what(), and never shown.
#include <QString>
#include <stdexcept>

namespace platform {

class Error : public std::runtime_error {
public:
    explicit Error(const QString& message) : Error(message, QString(), QString()) {}
    Error(const QString& text, const QString& reason, const QString& statement = QString());
    // The text shown to the user: the sentence, then the reason on a line of its own.
    const QString& message() const noexcept { return m_message; }
    // The engine's or the system's own words ("database or disk is full"); "" when none.
    const QString& reason() const noexcept { return m_reason; }
    // The statement (or other developer's detail) that failed; "" when none. Never shown.
    const QString& statement() const noexcept { return m_statement; }
    // The message without its advice to repeat the command (the rest of the advice, what to
    // check or close, stays), the reason still below: for a box after which nothing is left to
    // repeat.
    QString withoutAdvice() const;

private:
    QString m_text;
    QString m_message;
    QString m_reason;
    QString m_statement;
};

// A statement the database rejected, a connection that cannot be opened.
class DatabaseError : public Error {
public:
    using Error::Error;
};

// A registry value that is missing where one is required, or has another type.
class RegistryError : public Error {
public:
    using Error::Error;
};

// A text that is not a valid number or date.
class ConvertError : public Error {
public:
    using Error::Error;
};

// A file operation that failed where the caller asked for an exception.
class FileError : public Error {
public:
    using Error::Error;
};

// The file `path` could not be written; `reason` is the system's words.
FileError fileNotWritten(const QString& path, const QString& reason);

// The message of whatever was caught, as the user sees it: the platform's own errors as they
// are, anything else in a Polish sentence with its text below.
QString messageOf(const std::exception& e);

} // namespace platform
