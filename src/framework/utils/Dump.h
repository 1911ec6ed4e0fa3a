#pragma once

#include <QVariant>

namespace dorplet {

/// Describes a map or a list for the log, "[Object | a = 1 | b = x]", and with `shouldTrace` also writes that to the
/// debug output. Down to `depth`, the maps and lists inside it get lines of their own.
QString dump(const QVariant& obj, unsigned depth = 0, bool omitNull = false, bool shouldTrace = true);

QString dumpReturn(const QVariant& obj, bool omitNull = true, unsigned depth = 0, int indent = 0,
                   const QString& prefix = {});

} // namespace dorplet
