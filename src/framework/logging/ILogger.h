/*
 * Reduces a call on any level to a level, a text and the place of the call, which meet in the one
 * virtual `write`. Values convert to `LogMessage` implicitly, so callers pass texts, lists,
 * numbers or flags directly. A logger has only `write` to override.
 */
#pragma once

#include <QString>
#include <QStringList>
#include <source_location>

namespace dorplet {

// The order matters: `LineLogger` indexes its label table by these values, and `TrackerLogger`
// reports whatever is not below `Critical`.
enum class LogLevel { Debug, Info, Notice, Warn, Critical, Error, Fatal };

/// Anything that can be logged, as its text.
struct LogMessage {
    LogMessage(QString message = {}) : text(std::move(message)) {}
    // Without this overload a string literal would convert to bool and be logged as "true".
    LogMessage(const char* message) : text(message) {}
    LogMessage(const QStringList& items) : text(items.join(',')) {}
    LogMessage(bool value) : text(value ? "true" : "false") {}
    LogMessage(int value) : text(QString::number(value)) {}
    LogMessage(double value) : text(QString::number(value)) {}

    QString text;
};

class ILogger {
public:
    using Caller = std::source_location;

    virtual ~ILogger() = default;

    // The default argument is evaluated where the call stands, so `at` names the caller and not
    // this method.
    void critical(const LogMessage& message = {}, Caller at = Caller::current()) {
        write(LogLevel::Critical, message, at);
    }
    void debug(const LogMessage& message = {}, Caller at = Caller::current()) { write(LogLevel::Debug, message, at); }
    void error(const LogMessage& message = {}, Caller at = Caller::current()) { write(LogLevel::Error, message, at); }
    void fatal(const LogMessage& message = {}, Caller at = Caller::current()) { write(LogLevel::Fatal, message, at); }
    void info(const LogMessage& message = {}, Caller at = Caller::current()) { write(LogLevel::Info, message, at); }
    void notice(const LogMessage& message = {}, Caller at = Caller::current()) { write(LogLevel::Notice, message, at); }
    void warn(const LogMessage& message = {}, Caller at = Caller::current()) { write(LogLevel::Warn, message, at); }

    virtual void write(LogLevel level, const LogMessage& message, const Caller& caller) = 0;
};

/// Discards everything.
class NoneLogger final : public ILogger {
public:
    void write(LogLevel, const LogMessage&, const Caller&) override {}
};

} // namespace dorplet
