#pragma once

namespace dorplet {

class AssetSettings {
public:
    /// Pixels to a stage unit in the art size that this device uses; stored images are taken to have it too.
    double scaleFactor() const { return _scaleFactor; }
    void setScaleFactor(double factor) { _scaleFactor = factor; }

private:
    double _scaleFactor = 1;
};

} // namespace dorplet
