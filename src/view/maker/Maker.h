#pragma once

#include "framework/view/StateView.h"

namespace dorplet {

/// The strip that holds the generator's four screens and the activity screen side by side. The screen in view is the
/// one whose slot the strip's pivot is on.
class Maker final : public StateView {
public:
    enum Slot { LOCATION = 1, DURATION, GENERATOR, ANIMATION, ACTIVITY };

    /// Takes the visible area and its centre on the stage; must come before the first screen.
    void init(const QRectF& area, QPointF position);
    /// Puts a screen in the slot of its class.
    DisplayObject& addChild(std::shared_ptr<DisplayObject> child) override;
    /// Where the screen was put, wherever it has moved since; none while the slot is empty.
    std::optional<QPointF> getChildPosition(int num) const;

    /// Slides in from the right.
    void intro(Callback onComplete);

private:
    QRectF _area;
    QPointF _position;
    std::map<int, QPointF> _childPositions;
};

} // namespace dorplet
