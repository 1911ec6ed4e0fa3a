#pragma once

#include "platform/runtime/File.h"

#include <QDir>
#include <QTemporaryDir>

namespace dorplet {

/// A folder outside the app's storage, with a file and a folder holding another, that the app must leave as it is.
class Outside {
public:
    Outside() {
        for (const char* name : {"kept", "folder/kept"})
            File(path(name)).write("kept");
    }

    QString path(const QString& name) const { return _folder.filePath(name); }
    bool isAsItWas() const {
        const auto holds = [this](const QString& folder, qsizetype numEntries) {
            QFile kept(path(folder + "/kept"));
            return QDir(path(folder)).entryList(QDir::NoDotAndDotDot | QDir::AllEntries | QDir::Hidden).size() ==
                       numEntries &&
                   kept.open(QIODevice::ReadOnly) && kept.readAll() == "kept";
        };
        return holds(".", 2) && holds("folder", 1);
    }

private:
    QTemporaryDir _folder;
};

} // namespace dorplet
