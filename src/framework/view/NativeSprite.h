#pragma once

#include "platform/display/ClassicSprite.h"

namespace dorplet {

/// A classic sprite that hands the GPU stage size and a pair of scale factors down to the `NativeSprite`s added to it.
/// Whatever is written to its position, size or scale is multiplied by the factors.
class NativeSprite : public ClassicSprite {
public:
    DisplayObject& addChildAt(std::shared_ptr<DisplayObject> child, int index) override;

    void setX(double x) override { ClassicSprite::setX(x * _scaleFactorX); }
    void setY(double y) override { ClassicSprite::setY(y * _scaleFactorY); }
    void setScaleX(double scale) override { ClassicSprite::setScaleX(scale * _scaleFactorX); }
    void setScaleY(double scale) override { ClassicSprite::setScaleY(scale * _scaleFactorY); }
    void setWidth(double width) override { ClassicSprite::setWidth(width * _scaleFactorX); }
    void setHeight(double height) override { ClassicSprite::setHeight(height * _scaleFactorY); }

    /// 0 until a parent has handed them down.
    double stageWidth() const { return _stageWidth; }
    double stageHeight() const { return _stageHeight; }

protected:
    double _scaleFactorX = 1;
    double _scaleFactorY = 1;
    double _stageWidth = 0;
    double _stageHeight = 0;

private:
    void inheritFrom(const NativeSprite& parent);
};

} // namespace dorplet
