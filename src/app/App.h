#pragma once

#include "app/Resolution.h"
#include "framework/boot/GpuAppRoot.h"

namespace dorplet {

class TimelineClip;

/// The app's root: chooses the logger, the launch image and the viewport, and shows the boot's progress.
class App final : public GpuAppRoot {
public:
    explicit App(Stage& stage);
    ~App() override;

    void initProgress() override;
    void updateProgress(double progress) override;
    void removeSplash() override;

private:
    void initDefaults() override;
    void initSplash() override;
    /// The design resolution nearest to the screen, scaled to cover it.
    QRectF getGpuViewport() const override;

    Resolution actualResolution() const;

    std::shared_ptr<TimelineClip> _progressBar;
};

} // namespace dorplet
