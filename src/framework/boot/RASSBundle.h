#pragma once

#include "platform/di/DiContext.h"

namespace dorplet {

namespace generic {

/// Installs everything that the framework adds to a context.
class RASSBundle : public ExtensionBundle {
public:
    void extend(DiContext& context) override;

protected:
    virtual Class<ExtensionBundle> getAssetExtensionClass() const;
    virtual Class<ExtensionBundle> getStateMapExtensionClass() const;
};

} // namespace generic

namespace runtime {

/// The bundle whose asset groups come from the files of the app package and the private storage.
class RASSBundle final : public generic::RASSBundle {
    Class<ExtensionBundle> getAssetExtensionClass() const override;
};

} // namespace runtime

} // namespace dorplet
