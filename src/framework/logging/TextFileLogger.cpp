#include "framework/logging/TextFileLogger.h"

#include "platform/core/Error.h"

namespace dorplet {

TextFileLogger::TextFileLogger(const File& file, LogLevels levels) : LineLogger(levels) {
    if (file.isNull())
        throw ArgumentError("File passed must not be null.");
    if (!file.exists())
        file.createDirectory();
    _file = file.isDirectory() ? file.resolvePath(FILE_NAME) : file;
}

void TextFileLogger::writeLine(LogLevel, const QString& line) {
    try {
        _file.append(line.toUtf8() + '\n');
    } catch (const IoError&) {
        // A lost line must not disturb whoever logged it, and there is nowhere left to report it.
    }
}

} // namespace dorplet
