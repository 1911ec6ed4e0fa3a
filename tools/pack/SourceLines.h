#pragma once

#include <QStringList>
#include <functional>

namespace dorplet {

/// Hands over the words of each line of a text file, leaving out blank lines and comments, which start with "#".
/// An `Error` from `read` comes back naming the file and the line.
void readSourceLines(const QString& path, const std::function<void(QStringList words)>& read);

} // namespace dorplet
