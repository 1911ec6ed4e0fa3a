#pragma once

#include "platform/display/GpuSprite.h"

namespace dorplet {

class BulletList;
class GpuTextField;
class MakerActivityThumb;
class TextureAssets;

/// One page of an activity: a text or the list of things needed, with a picture beside it if there is one.
class MakerActivityStep final : public GpuSprite {
public:
    static constexpr int INTRO_INDEX = -1;
    static constexpr int REQUIREMENTS_INDEX = 0;

    MakerActivityStep(TextureAssets& gfx, TypedSignal<int>& fullScreenSignal);

    /// With `fullScreen`, a tap on the picture sends the index on `signal_full_screen`.
    void populate(int index, const QString& copy, const QString& thumb, bool fullScreen);
    /// Blank items are left out.
    void populateAsList(QStringList items);
    void recycle();

    TypedSignal<int>& signal_full_screen;

private:
    TextureAssets& _gfx;
    GpuTextField& _text;
    MakerActivityThumb& _thumb;
    /// On the page only while it shows a list.
    std::shared_ptr<BulletList> _list;
    int _index = INTRO_INDEX;
    bool _allowsFullScreen = false;
};

} // namespace dorplet
