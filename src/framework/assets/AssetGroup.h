#pragma once

#include "framework/assets/AssetGroupBuilder.h"
#include "platform/core/TypedSignal.h"

namespace dorplet {

class AssetSettings;
class SoundAssets;
class TextAssets;
class TextureAssets;
struct TexturePixels;

/// Where loaded assets go.
struct AssetStores {
    const AssetSettings& settings;
    TextureAssets& gfx;
    TextAssets& txt;
    SoundAssets& snd;
};

/// A group that is loading or loaded. It decodes its files on the workers and keeps them in the stores while it lives.
class AssetGroup : public Trackable {
public:
    AssetGroup(const AssetGroupBuilder& files, const AssetStores& stores);
    ~AssetGroup();

    /// A step is a file, or a picture of an atlas. One that fails is logged and counts as done.
    int steps() const { return _steps; }
    int stepsDone() const { return _stepsDone; }
    bool isLoaded() const { return _stepsDone == _steps; }

    TypedSignal<> onStepDone;

private:
    void loadPictures(const File& file);
    void loadAtlas(const File& file);
    void loadImage(const File& file);
    void addTexture(const QString& id, const TexturePixels& pixels);
    void loadSounds(const File& root);
    void loadLocale(const File& file);

    /// Runs `decode` on a worker, and `store` with its result unless it throws.
    template <class Decode, class Store>
    void step(const File& file, Decode decode, Store store);

    AssetStores _stores;
    std::vector<Callback> _releases;
    int _steps = 0;
    int _stepsDone = 0;
};

} // namespace dorplet
