/*
 * Builds an activity's tile from a background, a title, an icon if there is one and two tag
 * images, and turns a tap on it into onItemSelected.
 */
#include "view/activities/ActivityItemView.h"

#include "framework/assets/TextureAssets.h"
#include "model/activity/ActivityLocation.h"
#include "model/ids/FntId.h"
#include "model/ids/GfxId.h"
#include "platform/display/GpuImage.h"
#include "platform/display/GpuTextField.h"

namespace dorplet {

namespace {

constexpr double TEXT_X = 250;
constexpr double TAGS_Y = 120;
constexpr double ICON_SIDE = 150;

const char* locationTag(const QString& location) {
    if (location == ActivityLocation::OUTDOOR)
        return GfxId::AA_TAG_OUTDOOR;
    // A location that is neither outdoor nor both ends up with the indoor tag, unknown values
    // included.
    return location == ActivityLocation::BOTH ? GfxId::AA_TAG_IN_OUT : GfxId::AA_TAG_INDOOR;
}

} // namespace

ActivityItemView::ActivityItemView(TextureAssets& gfx, QString id, const QString& title, const QString& icon,
                                   const QString& location, int minutes)
    : _id(std::move(id)) {
    const GpuImage& background = add(gfx.image(GfxId::AA_ACTIVITY_BG));
    // The 300 covers the title's left edge at 250 and leaves 50 free on the right.
    addTitle(title, background.width() - 300);
    addIcon(gfx, icon);

    GpuImage& place = add(gfx.image(locationTag(location)));
    place.setPosition(TEXT_X, TAGS_Y);
    // The texture's name ends in the minutes, so 30 gives a name ending in _30, and a new duration
    // needs a texture of its own.
    GpuImage& length = add(gfx.image(QString("%1_%2").arg(GfxId::AA_TAG).arg(minutes)));
    length.setPosition(TEXT_X + place.width() + 5, TAGS_Y);

    _tap.gestureRecognized.add(this, [this] { onItemSelected.dispatch(*this); });
}

void ActivityItemView::addTitle(const QString& title, double width) {
    // It stands on the tags and grows upwards, so that a second line does not run into them.
    auto& field = emplace<GpuTextField>(width, 92, title, FntId::CALIBRI_BOLD, 45);
    // At a height of 92 the field starts at 120 - 3 - 92 = 25.
    field.setPosition(TEXT_X, TAGS_Y - 3 - field.height());
    field.setHAlign(HAlign::Left);
    field.setVAlign(VAlign::Bottom);
    field.setAutoScale(true);
}

void ActivityItemView::addIcon(TextureAssets& gfx, const QString& icon) {
    if (!gfx.hasTexture(icon))
        return;
    GpuImage& image = add(gfx.image(icon));
    image.setPosition(40, 60);
    // Fits the longer side to 150: an icon of 300 by 200 gets the scale 0.5 and shows at 150 by
    // 100.
    image.setScale(ICON_SIDE / std::max(image.width(), image.height()));
}

} // namespace dorplet
