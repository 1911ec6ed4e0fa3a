#pragma once

#include "framework/logging/ILogger.h"
#include "platform/core/TypedSignal.h"

namespace dorplet {

/// The logger that every class writes to. It passes everything on to its target, at first a `NoneLogger`.
class Log final : public ILogger {
public:
    void setTarget(std::shared_ptr<ILogger> target) { _target = std::move(target); }
    void write(LogLevel level, const LogMessage& message, const Caller& caller) override;

    /// Every message, whatever the target does with it.
    TypedSignal<LogLevel, QString> onMessage;

private:
    std::shared_ptr<ILogger> _target = std::make_shared<NoneLogger>();
};

/// For the app's thread only.
extern Log log;

} // namespace dorplet
