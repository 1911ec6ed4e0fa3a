#pragma once

#include "platform/core/Error.h"

#include <QByteArray>
#include <QStringList>

namespace dorplet {

/// A line of a source file, for errors that say where to look.
struct SourceLine {
    QString file;
    int number = 0;

    Error error(const QString& message) const { return Error(QString("%1:%2: %3").arg(file).arg(number).arg(message)); }
    /// Throws unless the text is a finite number.
    double toNumber(const QString& text) const;
    /// Reads a list separated by spaces or commas.
    QList<double> toNumbers(const QString& text) const;
};

/// Throws IoError when the file cannot be read.
QByteArray readSource(const QString& path);

/// Finds the file that a line refers to: beside the line's own file, or in a `parts` folder above it.
QString findSource(const QString& name, const SourceLine& from);

} // namespace dorplet
