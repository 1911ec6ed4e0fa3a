/*
 * Registers the asset stores as singletons in the context's injector, and the file-based loading
 * on top of them.
 */
#include "framework/assets/AssetExtension.h"

#include "framework/assets/AssetGroupLoader.h"
#include "framework/assets/AssetMap.h"
#include "framework/assets/AssetSettings.h"
#include "framework/assets/SoundAssets.h"
#include "framework/assets/TextAssets.h"
#include "framework/assets/TextureAssets.h"
#include "platform/display/GpuDisplay.h"

namespace dorplet {

void AssetExtension::extend(DiContext& context) {
    Injector& injector = context.injector();
    injector.map<AssetSettings>().asSingleton();
    injector.map<TextureAssets>().asSingleton();
    injector.map<TextAssets>().asSingleton();
    injector.map<SoundAssets>().asSingleton();
    // The display is optional. Where there is one, the textures are told of each created context;
    // this asks for the store, so its mapping must come first.
    if (injector.hasMapping<GpuDisplay>()) {
        injector.getInstance<GpuDisplay>().addEventListener(
            GpuDisplay::CONTEXT_CREATE, &injector.getInstance<TextureAssets>(), &TextureAssets::contextRestored);
    }
}

void FileSystemAssetExtension::extend(DiContext& context) {
    // The base comes first, so the stores are mapped before what fills them.
    AssetExtension::extend(context);
    context.injector().map<AssetMap>().asSingleton();
    context.injector().map<AssetGroupLoader>().asSingleton();
}

} // namespace dorplet
