#include "framework/logging/LineLogger.h"

#include "platform/core/Scheduler.h"

#include <QLocale>

namespace dorplet {

namespace {

struct Level {
    const char* label;
    bool LogLevels::*enabled;
};

constexpr Level LEVELS[] = {
    {"DEBUG", &LogLevels::debug},  {"INFO", &LogLevels::info},         {"NOTICE", &LogLevels::notice},
    {"WARNING", &LogLevels::warn}, {"CRITICAL", &LogLevels::critical}, {"ERROR", &LogLevels::error},
    {"FATAL", &LogLevels::fatal},
};

/// "Tue Mar 5 09:00:00 GMT+0100 2024"
QString formatDate(const QDateTime& time) {
    const int minutes = std::abs(time.offsetFromUtc()) / 60;
    const QString offset =
        QString::asprintf("%c%02d%02d", time.offsetFromUtc() < 0 ? '-' : '+', minutes / 60, minutes % 60);
    return QLocale::c().toString(time, "ddd MMM d hh:mm:ss 'GMT" + offset + "' yyyy");
}

/// Formatting a date costs more than the rest of a line, and a busy second has many lines.
QString dateText(const QDateTime& time) {
    thread_local std::pair<qint64, int> second{-1, 0};
    thread_local QString text;
    if (const std::pair now{time.toSecsSinceEpoch(), time.offsetFromUtc()}; now != second) {
        second = now;
        text = formatDate(time);
    }
    return text;
}

/// The qualified name in a compiler's signature, without return type, template arguments and parameters.
QString qualifiedName(QString signature) {
    signature.remove("(anonymous namespace)::").remove("{anonymous}::");
    QString name;
    int templateDepth = 0;
    for (const QChar character : std::as_const(signature)) {
        if (character == '<' || character == '>')
            templateDepth += character == '<' ? 1 : -1;
        else if (templateDepth == 0 && character == '(')
            break;
        else if (templateDepth == 0 && character == ' ')
            name.clear();
        else if (templateDepth == 0)
            name += character;
    }
    return name;
}

/// "App.initDefaults (42)"; a constructor is its class alone, and a lambda counts as the method it stands in.
QString describeCaller(const ILogger::Caller& caller) {
    QStringList scopes = qualifiedName(caller.function_name()).split("::", Qt::SkipEmptyParts);
    QString name = scopes.isEmpty() ? "null" : scopes.takeLast();
    if (!scopes.isEmpty() && scopes.last().front().isUpper() && scopes.last() != name)
        name.prepend(scopes.last() + '.');
    return QString("%1 (%2)").arg(name, caller.line() > 0 ? QString::number(caller.line()) : "null");
}

/// The same few places log again and again.
QString callerText(const ILogger::Caller& caller) {
    thread_local std::map<std::pair<const char*, quint32>, QString> known;
    const auto [place, isNew] = known.try_emplace({caller.function_name(), caller.line()});
    if (isNew)
        place->second = describeCaller(caller);
    return place->second;
}

} // namespace

void LineLogger::write(LogLevel level, const LogMessage& message, const Caller& caller) {
    const auto& [label, enabled] = LEVELS[static_cast<int>(level)];
    if (_levels.*enabled) {
        const QString date = dateText(Scheduler::current().wallTime());
        writeLine(level, QString("[%1]\t[%2]\t%3:\t%4\t").arg(label, date, callerText(caller), message.text));
    }
}

} // namespace dorplet
