#pragma once

#include "framework/assets/AssetGroupBuilder.h"

#include <map>

namespace dorplet {

/// What each asset group consists of.
class AssetMap {
public:
    /// Begins the group anew; a loaded group changes with its next load.
    AssetGroupBuilder& map(const QString& id) { return _groups[id] = {}; }

    /// Null for an id that was never mapped.
    const AssetGroupBuilder* find(const QString& id) const {
        const auto group = _groups.find(id);
        return group == _groups.end() ? nullptr : &group->second;
    }

private:
    std::map<QString, AssetGroupBuilder> _groups;
};

} // namespace dorplet
