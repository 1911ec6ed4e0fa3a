#pragma once

#include "platform/di/DiContext.h"

namespace dorplet {

/// Maps the texture, text and sound stores and their settings.
class AssetExtension : public ExtensionBundle {
public:
    void extend(DiContext& context) override;
};

/// Also maps the asset map and the loader that fill the stores from the app package and the private storage.
class FileSystemAssetExtension final : public AssetExtension {
public:
    void extend(DiContext& context) override;
};

} // namespace dorplet
