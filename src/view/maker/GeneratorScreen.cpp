/*
 * Supplies the wall, the placing of controls and the presence switch that generator screens build
 * on. The wall goes into the screen itself and the controls into the inner area, so scaling the
 * inner area leaves the wall as it is. buildWall() also stores the outer area, from which
 * addMudTop() takes its height.
 */
#include "view/maker/GeneratorScreen.h"

#include "app/Settings.h"
#include "framework/assets/SoundAssets.h"
#include "framework/assets/TextureAssets.h"
#include "framework/view/LayoutUtil.h"
#include "model/ids/SndId.h"
#include "platform/controls/NineSliceImage.h"
#include "view/components/Backdrop.h"

namespace dorplet {

GeneratorScreen::GeneratorScreen(TextureAssets& gfx, SoundAssets& snd, GpuJuggler& jug)
    : _gfx(gfx), _jug(jug), _fx(snd.getGroup(SndId::FX)), _voice(snd.getGroup(SndId::VOICE)), _anims(jug, _fx),
      _innerArea(emplace<GpuSprite>()) {}

void GeneratorScreen::setPresence(Presence presence) {
    // The new value is stored before the hook runs, so presenceChanged() already reads it from
    // presence(). Setting the same value again does nothing.
    if (std::exchange(_presence, presence) != presence)
        presenceChanged();
}

void GeneratorScreen::buildWall(const QRectF& area, const Wall& wall) {
    auto& backdrop = emplace<Backdrop>(_gfx, area, wall.filler, wall.flood);
    _outerArea = backdrop.outerArea();

    const GpuImage& filler = backdrop.rightFiller();
    DisplayObject& mud = backdrop.addChildAt(_gfx.image(wall.mudRight), 1);
    LayoutUtil::pivot(mud, "center", "right");
    // With the filler's x at 700, its width 100 and an overlap of 10, the mud's right edge lies at
    // 610, which is 10 beyond the filler's left edge at 600.
    mud.setPosition(filler.x() - filler.width() + wall.mudOverlap, -88);

    // The 1 by 1 middle of the texture is what stretches, so the border keeps its thickness at any
    // screen size.
    auto& frame = backdrop.emplace<NineSliceImage>(_gfx.getTexture(wall.frame), QRectF(40, 40, 1, 1));
    frame.setSize(_outerArea.width() - 50, _outerArea.height() - 100);
    LayoutUtil::pivot(frame);

    // The constructor made the inner area first, so the backdrop added here would otherwise cover
    // the controls.
    bringToFront(_innerArea);
}

GpuImage& GeneratorScreen::addImage(const QString& id, QPointF position, Alignment vAlign, Alignment hAlign) {
    GpuImage& image = _innerArea.add(_gfx.image(id));
    LayoutUtil::pivot(image, vAlign, hAlign);
    image.setPosition(position);
    return image;
}

// Needs buildWall() to have run. With the outer area's top at -400 and a drop of 30, the image's
// upper edge hangs at -370 in the inner area's coordinates.
void GeneratorScreen::addMudTop(const QString& id, double drop) {
    // On a very wide screen its clear margin hangs over the controls.
    addImage(id, {0, _outerArea.top() + drop}, "top").setTouchable(false);
}

MButton& GeneratorScreen::addButton(const QString& id, QPointF position) {
    auto& button = _innerArea.emplace<MButton>(_gfx.image(id));
    button.setPosition(position);
    return button;
}

GpuFrameClip& GeneratorScreen::addTappableClip(const QString& prefix, QPointF position, double assetScale,
                                               const QString& sound) {
    GpuFrameClip& clip = _innerArea.add(_gfx.movie(prefix, Settings::FPS));
    LayoutUtil::pivot(clip);
    restoreScale(assetScale, clip);
    clip.setPosition(position);
    _anims.add(clip, sound);
    return clip;
}

void GeneratorScreen::onTap(DisplayObject& object, Callback call) {
    // A deque leaves its elements where they are when another is added at the end, so recognisers
    // already connected are not moved.
    _taps.emplace_back(object).gestureRecognized.add(this, std::move(call));
}

} // namespace dorplet
