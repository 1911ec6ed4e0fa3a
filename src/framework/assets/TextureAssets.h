#pragma once

#include "platform/display/GpuFrameClip.h"

#include <map>

namespace dorplet {

/// The textures of the loaded groups, by their atlas name or image file name, in any case of letters.
///
/// What is handed out stays valid across unloading and loading. An unknown id draws nothing and is logged once.
class TextureAssets : public Trackable {
public:
    std::shared_ptr<GpuImage> image(const QString& id) { return std::make_shared<GpuImage>(getTexture(id)); }
    GpuTexture getTexture(const QString& id);
    /// Whether a loaded group holds the texture.
    bool hasTexture(const QString& id) const;
    /// The frames `prefix` + "0001", "0002" ..., or else the one texture called `prefix`.
    std::shared_ptr<GpuFrameClip> movie(const QString& prefix, double fps = 24);

    /// Calls back with the texture after every lost context; pass a `guarded` callback.
    void autoRestoreCallback(const QString& id, std::function<void(const GpuTexture&)> callback);
    void contextRestored();

    /// For the loader. A texture has its pixels until every `add` has had its `release`.
    void add(const QString& id, const TexturePixels& pixels);
    void release(const QString& id);

private:
    struct Entry {
        GpuTexture texture;
        int holders = 0;
    };

    std::map<QString, Entry> _entries;
    std::vector<Callback> _restoreCallbacks;
};

} // namespace dorplet
