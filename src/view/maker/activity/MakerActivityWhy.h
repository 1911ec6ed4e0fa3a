#pragma once

#include "platform/display/GpuSprite.h"

namespace dorplet {

class BulletList;
class TextureAssets;

/// What the child learns from the activity, as a list. It starts out hidden.
class MakerActivityWhy final : public GpuSprite {
public:
    explicit MakerActivityWhy(TextureAssets& gfx);

    /// Puts the early-years rosette beside the list, for good.
    void showEyfs();
    void populate(const QStringList& lines);
    void show();
    void hide();

private:
    TextureAssets& _gfx;
    BulletList& _list;
    bool _hasBadge = false;
};

} // namespace dorplet
