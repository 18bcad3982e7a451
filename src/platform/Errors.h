#pragma once
// Exceptions raised by the platform layer. Every handler of the program lets them travel
// to the outermost handler, which shows the message in the standard error box.
#include <QString>
#include <stdexcept>

namespace platform {

class Error : public std::runtime_error {
public:
    explicit Error(const QString& message) : std::runtime_error(message.toStdString()), m_message(message) {}
    const QString& message() const noexcept { return m_message; }

private:
    QString m_message;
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

// The message of whatever was caught: an exception's text, "" for anything else.
QString messageOf(const std::exception& e);

} // namespace platform
