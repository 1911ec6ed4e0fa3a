/*
 * Reads source files, finds the files that they refer to, and turns their text into numbers, with
 * errors that point to the file or line.
 */
#include "platform/display/drawing/SourceFile.h"

#include <QDir>
#include <QFile>
#include <cmath>

namespace dorplet {

double SourceLine::toNumber(const QString& text) const {
    bool ok = false;
    const double value = text.toDouble(&ok);
    if (!ok || !std::isfinite(value))
        throw error(QString("\"%1\" is not a number").arg(text));
    return value;
}

QList<double> SourceLine::toNumbers(const QString& text) const {
    QList<double> numbers;
    // Repeated separators count as one, so "1, 2,,3" gives three numbers. An empty text gives an
    // empty list, and callers have to check the size.
    for (const QString& word : QString(text).replace(',', ' ').simplified().split(' ', Qt::SkipEmptyParts))
        numbers << toNumber(word);
    return numbers;
}

QByteArray readSource(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw IoError(path + ": " + file.errorString());
    return file.readAll();
}

QString findSource(const QString& name, const SourceLine& from) {
    const QFileInfo referrer(from.file);
    QDir folder = referrer.absoluteDir();
    // A name equal to the referring file's own goes on to the parts folders, where the nearest one
    // upwards wins.
    if (folder.exists(name) && name != referrer.fileName())
        return folder.filePath(name);
    do {
        for (const QString parts : {"parts/", "content/parts/"})
            if (folder.exists(parts + name))
                return folder.filePath(parts + name);
    } while (folder.cdUp());
    throw from.error(QString("there is no file \"%1\" in parts/").arg(name));
}

} // namespace dorplet
