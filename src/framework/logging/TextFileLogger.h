#pragma once

#include "framework/logging/LineLogger.h"
#include "platform/runtime/File.h"

namespace dorplet {

/// Appends each line to a text file, which is open only while the line is written.
class TextFileLogger final : public LineLogger {
public:
    static constexpr auto FILE_NAME = "log.txt";

    /// Logs to "log.txt" in a folder, which is created when missing, or to a file that exists.
    explicit TextFileLogger(const File& file, LogLevels levels = {});

private:
    void writeLine(LogLevel level, const QString& line) override;

    File _file;
};

} // namespace dorplet
