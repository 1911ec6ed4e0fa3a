/*
 * Drives the app through its screens in one fixed order and hands a numbered name for each sight
 * to `_visit`. Each stage starts on the screen where the one before ended, so they cannot be
 * reordered: `activity` needs the tile that `browser` tapped, and `camera` the last page that
 * `activity` turned to. Every sight goes through `look`, which also fails the tour when a text is
 * cut off.
 */
#include "support/Tour.h"

#include "model/ids/GfxId.h"
#include "model/ids/SecId.h"
#include "view/activities/ActivityItemView.h"
#include "view/activities/PickerBase.h"
#include "view/maker/Lever.h"

#include <QRegularExpression>

namespace dorplet {

namespace {

/// An activity of the sample catalogue that has a video.
constexpr auto ACTIVITY = "tube-rocket";
constexpr int HELP_PAGES = 5;

} // namespace

void Tour::walk(bool withVideo) {
    launch();
    generator();
    menuAndHelp();
    browser();
    activity(withVideo);
    camera();

    _app.tap(GfxId::ICON_SETTINGS);
    _app.wait(1.1);
    _app.tap(GfxId::NAV_ICON_HOME);
    _app.toMainScreen();
}

void Tour::launch() {
    look("splash", 3);
    _app.waitFor(SecId::INTRO);
    look("title", 3);
    _app.toMainScreen();
    look("home", 0);
}

void Tour::generator() {
    _app.tap(GfxId::MAIN_BTN_PHOTOS);
    _app.waitFor(SecId::MAKER_LOCATION);
    look("where", 6);
    _app.tap(GfxId::MAKER_LOCATION_WINDOW);
    tapAndLook(GfxId::ANI_LOCATION_OUTDOOR_BTN_IN, "where-outdoors", 1.5);

    tapAndLook(GfxId::MAKER_DURATION_BTN_NEXT_BG, "how-long-rocket", 4);
    _app.wait(2.5);
    // Needs at least two levers on the screen, and taps the second one found.
    _app.tap(*_app.findAll<Lever>().at(1));
    look("how-long", 1);

    tapAndLook(GfxId::MAKER_DURATION_BTN_NEXT_BG, "make", 4);
    _app.tap(GfxId::MAKER_GENERATOR_BTN_MAKE);
    _app.waitFor(SecId::MAKER_ANIMATION);
    look("making", 2.5);
    _app.waitFor(SecId::MAKER_ACTIVITY("*"));
    look("made", 4);
}

void Tour::menuAndHelp() {
    tapAndLook(GfxId::ICON_SETTINGS, "menu", 1.1);
    _app.tap(GfxId::NAV_ICON_HELP);
    look("help-1", 2);
    // Page 1 has been looked at already, so four drags follow, for "help-2" to "help-5".
    for (int page = 2; page <= HELP_PAGES; ++page) {
        _app.drag({1400, 640}, {500, 640});
        look(QString("help-%1").arg(page), 1);
    }
    _app.tap(GfxId::HELP_CLOSE);
    _app.wait(1);
}

void Tour::browser() {
    _app.tap(GfxId::BTN_SEE_ALL);
    _app.waitFor(SecId::ALL_ACTIVITIES);
    look("browser", 0.5);
    // The second round taps the same pickers again, and its empty name means no look.
    for (const char* sight : {"pickers", ""}) {
        for (const PickerBase* picker : _app.findAll<PickerBase>())
            _app.tap(picker->localToGlobal({150, 120}));
        if (*sight)
            look(sight, 0.5);
    }

    // A tile may be listed while something else lies at its centre, so it is tapped only if the
    // object hit there belongs to it. The tiles are looked up afresh after each swipe.
    for (int swipe = 0; swipe < 10; ++swipe) {
        for (const ActivityItemView* tile : _app.findAll<ActivityItemView>()) {
            const DisplayObject* hit = _app.objectAt(Journey::centreOf(*tile));
            if (tile->id() == ACTIVITY && hit && tile->contains(*hit)) {
                _app.tap(*tile);
                look("busy", 0.6);
                return;
            }
        }
        _app.drag({960, 1000}, {960, 600}, 1);
        _app.wait(2);
    }
    throw Error("The browser has no tile for the tour's activity.");
}

void Tour::activity(bool withVideo) {
    _app.waitFor(SecId::MAKER_ACTIVITY(ACTIVITY));
    look("introduction", 2);
    tapAndLook(GfxId::TAB_WHY_OFF, "why", 0.5);
    _app.tap(GfxId::TAB_TITLE_OFF);
    _app.wait(0.5);
    if (withVideo)
        video();

    tapAndLook(GfxId::STEPBUT_RIGHT, "you-will-need", 0.6);
    _app.drag({1400, 600}, {400, 600});
    look("step", 1);
    tapAndLook(GfxId::BORDER_ACT_PIC, "step-picture", 1.2);
    _app.tap(GfxId::PHOTO_BTN_CLOSE_NEW);
    _app.wait(0.5);

    // Stops at the page with LAST_PHOTO, which `camera` taps next.
    for (int page = 0; page < 20 && !_app.findImage(GfxId::LAST_PHOTO); ++page) {
        _app.tap(GfxId::STEPBUT_RIGHT);
        _app.wait(0.6);
    }
    look("last-page", 1.5);
}

void Tour::video() {
    _app.tap(GfxId::TAB_VIDEO);
    _app.waitFor(SecId::VIDEO("*"));
    // Counts as played once a text reads "00:02" or later: the pattern turns down "00:00" and
    // "00:01". A missing "btn_fullscreen" clip ends the wait as well. Each check itself lets 0.02
    // seconds pass.
    const bool hasPlayed = _app.clock().waitUntil([this] {
        _app.wait(0.02);
        return _app.texts().filter(QRegularExpression("^00:(?!0[01])\\d\\d$")).size() > 0 ||
               !_app.findClip("btn_fullscreen");
    });
    if (!hasPlayed)
        throw Error("The video does not play.");
    _app.tap(QPointF(960, 500));
    look("video", 0.5);
    _app.tap(_app.clip("SPR_btn_close"));
    _app.waitFor(SecId::MAKER_ACTIVITY(ACTIVITY));
    _app.wait(0.5);
}

void Tour::camera() {
    tapAndLook(GfxId::LAST_PHOTO, "camera", 2);
    _app.tap(_app.clip("SPR_btn_green_big"));
    look("photo-taken", 0.5);
    _app.tap(_app.clip("btn_yes"));
    look("photo-saved", 0.5);
    _app.waitFor(SecId::MAKER_ACTIVITY(ACTIVITY));
    _app.wait(1);
}

// With `_sightsSeen` at 8, "menu" becomes "09-menu". The video adds one sight, so the numbers
// after it are one higher than on a tour without it. `_visit` runs before the check for cut-off
// texts, and so gets the failing sight too.
void Tour::look(const QString& sight, double afterSeconds) {
    _app.wait(afterSeconds);
    const QString name = QString("%1-%2").arg(++_sightsSeen, 2, 10, QChar('0')).arg(sight);
    _visit(name);
    if (const QStringList cut = _app.cutOffTexts(); !cut.isEmpty())
        throw Error(QString("At %1, these texts are cut off: \"%2\"").arg(name, cut.join("\", \"")));
}

void Tour::tapAndLook(const char* textureId, const QString& sight, double afterSeconds) {
    _app.tap(textureId);
    look(sight, afterSeconds);
}

} // namespace dorplet
