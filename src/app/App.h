#pragma once

#include "app/Resolution.h"
#include "framework/boot/GpuAppRoot.h"

namespace dorplet {

class TimelineClip;

/// The app's root: chooses the logger, the launch image and the viewport, and shows the boot's progress.
class App final : public GpuAppRoot {
public:
    /// The warnings go to the log once there is one.
    explicit App(Stage& stage, QStringList startWarnings = {});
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

    QStringList _startWarnings;
    std::shared_ptr<TimelineClip> _progressBar;
};

} // namespace dorplet
