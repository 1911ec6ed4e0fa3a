#pragma once

#include "platform/display/GpuSprite.h"
#include "platform/display/TapRecognizer.h"

namespace dorplet {

class TextureAssets;

/// An activity's tile in the browser: its icon, its title, and tags for where and how long.
class ActivityItemView final : public GpuSprite {
public:
    ActivityItemView(TextureAssets& gfx, QString id, const QString& title, const QString& icon, const QString& location,
                     int minutes);

    const QString& id() const { return _id; }

    TypedSignal<ActivityItemView> onItemSelected;

private:
    void addTitle(const QString& title, double width);
    void addIcon(TextureAssets& gfx, const QString& icon);

    QString _id;
    TapRecognizer _tap{*this};
};

} // namespace dorplet
