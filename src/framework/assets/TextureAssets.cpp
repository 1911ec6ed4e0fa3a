/*
 * Keeps one entry for each lower-case id, loaded or not. `add` and `release` count the holders,
 * and at zero the pixels are withdrawn while the entry stays, ready for a later `add`.
 */
#include "framework/assets/TextureAssets.h"

#include "framework/logging/Log.h"

namespace dorplet {

GpuTexture TextureAssets::getTexture(const QString& id) {
    // The new entry has no holders: it silences further warnings, yet `hasTexture` stays false.
    const auto [entry, isNew] = _entries.try_emplace(id.toLower());
    if (isNew)
        log.warn("Missing texture: " + id);
    return entry->second.texture;
}

bool TextureAssets::hasTexture(const QString& id) const {
    const auto entry = _entries.find(id.toLower());
    return entry != _entries.end() && entry->second.holders > 0;
}

std::shared_ptr<GpuFrameClip> TextureAssets::movie(const QString& prefix, double fps) {
    // Four digits make the map's order the frame order. For "Run" the range is "run0000" to
    // "run9999"; "run00015" sorts inside it too, and the length check drops it.
    const QString first = prefix.toLower() + "0000";
    const auto end = _entries.upper_bound(prefix.toLower() + "9999");
    std::vector<GpuTexture> frames;
    for (auto entry = _entries.lower_bound(first); entry != end; ++entry)
        if (entry->first.size() == first.size())
            frames.push_back(entry->second.texture);
    if (frames.empty())
        frames.push_back(getTexture(prefix));
    return std::make_shared<GpuFrameClip>(frames, fps);
}

void TextureAssets::autoRestoreCallback(const QString& id, std::function<void(const GpuTexture&)> callback) {
    _restoreCallbacks.emplace_back([callback = std::move(callback), texture = getTexture(id)] { callback(texture); });
}

void TextureAssets::contextRestored() {
    // Loops over a copy, so a callback may register another one.
    for (const Callback& callback : std::vector(_restoreCallbacks))
        callback();
}

void TextureAssets::add(const QString& id, const TexturePixels& pixels) {
    Entry& entry = _entries[id.toLower()];
    ++entry.holders;
    entry.texture.supply(pixels);
}

void TextureAssets::release(const QString& id) {
    // `at` throws for an id that has no entry.
    Entry& entry = _entries.at(id.toLower());
    if (--entry.holders == 0)
        entry.texture.withdraw();
}

} // namespace dorplet
