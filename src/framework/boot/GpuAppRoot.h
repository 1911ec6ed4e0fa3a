#pragma once

#include "framework/boot/IAppRoot.h"
#include "platform/di/ContextCommand.h"
#include "platform/di/DiContext.h"
#include "platform/display/Bitmap.h"
#include "platform/display/GpuDisplay.h"
#include "platform/display/Stage.h"

namespace dorplet {

/// The root view of the GPU layer.
class ContextView final : public GpuSprite {};

/// The base of an app's root. It describes the device, shows the launch image and starts the GPU display; when that
/// has its root view, it builds the context, whose configuration starts the boot.
class GpuAppRoot : public IAppRoot, public Trackable {
public:
    struct Classes {
        Class<ContextConfig> appConfig;
        Class<ContextCommand> setupBootCommand;
        Class<ContextCommand> postBootCommand;
        /// By default `Device`.
        Class<IDevice> device;
        /// By default the generic `RASSBundle`.
        Class<ExtensionBundle> bundle;
    };

    GpuAppRoot(Stage& stage, Classes classes);
    ~GpuAppRoot() override;

    /// Starts the app. Apart from the constructor because it runs the hooks below.
    void init();

    IDevice& device() const override { return *_device; }
    bool isReady() const override { return _isReady; }
    void initProgress() override {}
    void updateProgress(double) override {}
    void removeSplash() override;

    /// Null until the GPU display has its root view.
    DiContext* context() const { return _context.get(); }

protected:
    virtual void initDevice();
    virtual void initDefaults();
    virtual void initSplash() {}
    virtual void initGpu();
    /// In screen pixels; by default the whole screen.
    virtual QRectF getGpuViewport() const;

    /// Shows an encoded image beneath everything else of the root; `rotation` is in degrees.
    Bitmap& showSplash(const QByteArray& bytes, double rotation = 0, double y = 0);
    Stage& stage() const { return _stage; }

private:
    void gpu_rootCreated_handler();
    void gpu_contextCreate_handler();
    void gpuSurface_contextCreate_handler();

    Stage& _stage;
    Classes _classes;
    std::shared_ptr<IDevice> _device;
    std::shared_ptr<Bitmap> _splash;
    std::unique_ptr<GpuDisplay> _gpu;
    std::unique_ptr<DiContext> _context;
    bool _isReady = false;
};

} // namespace dorplet
