/*
 * Collects the members of a group in the order of the calls: a path method appends one as
 * pictures, and a kind method then changes the last one.
 */
#include "framework/assets/AssetGroupBuilder.h"

#include "platform/runtime/Runtime.h"

#include <QDir>

namespace dorplet {

AssetGroupBuilder& AssetGroupBuilder::withFile(const QString& path) {
    const File& package = Runtime::current().applicationDirectory();
    _members.push_back({QDir::isAbsolutePath(path) ? File(path) : package.resolvePath(path)});
    return *this;
}

AssetGroupBuilder& AssetGroupBuilder::withStorageDirPath(const QString& path) {
    _members.push_back({Runtime::current().storageDirectory().resolvePath(path)});
    return *this;
}

// Throws when no path method came before it, as there is no member to change.
AssetGroupBuilder& AssetGroupBuilder::as(Member::Kind kind) {
    if (_members.empty())
        throw Error("The asset group has no file yet.");
    _members.back().kind = kind;
    return *this;
}

} // namespace dorplet
