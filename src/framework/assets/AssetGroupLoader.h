#pragma once

#include "framework/assets/AssetGroup.h"

#include <QStringList>
#include <map>

namespace dorplet {

class AssetMap;

/// Loads and unloads the groups of the asset map.
///
/// Every `load` completes, and never before it has returned. A group that is unknown, or whose files are missing or
/// damaged, is logged and counts as loaded.
class AssetGroupLoader : public Trackable {
public:
    AssetGroupLoader(const AssetMap& map, const AssetSettings& settings, TextureAssets& gfx, TextAssets& txt,
                     SoundAssets& snd);

    void load(const QStringList& ids);
    void load(const QString& id) { load(QStringList{id}); }
    bool isLoaded(const QStringList& ids) const;
    bool isLoaded(const QString& id) const;
    /// A load that was waiting for the group completes without it.
    void unload(const QString& id);

    /// The group that got further, and how far the whole `load` call is, from 0 to 1.
    TypedSignal<QString, double> onProgress;
    /// Once for each `load` call, with its last id.
    TypedSignal<QString> onComplete;

private:
    double progressOf(const QStringList& ids) const;
    void reportProgress(const QString& id);
    void reportCompletions();

    const AssetMap& _map;
    AssetStores _stores;
    std::map<QString, AssetGroup> _groups;
    QList<QStringList> _calls;
};

} // namespace dorplet
