#pragma once

#include "platform/controls/ScrollLayout.h"

namespace dorplet {

/// Items one under the other at the left edge, each as high as it needs.
class VerticalStackLayout final : public ScrollLayout {
public:
    explicit VerticalStackLayout(double gap) : _gap(gap) {}

    double arrange(const Items& items, QSizeF view) const override;

private:
    double _gap;
};

} // namespace dorplet
