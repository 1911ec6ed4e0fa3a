/*
 * Measures how the app copes with texts of extreme length. A catalogue made for this holds three
 * such activities and a usual one, and a service hands it to an app in this process. Each activity
 * is opened from the browser and paged through, which gives the time to open it and its longest
 * frame; the usual activity, visited by the same steps, is the baseline.
 */
#include "bench/measures/Measures.h"
#include "bench/support/Report.h"
#include "bench/support/Rig.h"
#include "model/ids/GfxId.h"
#include "model/ids/SecId.h"
#include "view/activities/ActivityItemView.h"

#include <QElapsedTimer>
#include <QJsonArray>

namespace dorplet {

namespace {

constexpr auto PLAIN = "plain";

/// Activities of texts far longer than any box, and one of the usual length to compare them with.
class EndlessCatalogue {
public:
    EndlessCatalogue() {
        QJsonArray requirements;
        // Each need is 5 × 10,000 = 50,000 characters, so the list holds 2.5 million.
        for (int item = 0; item < 50; ++item)
            requirements << QString("glue ").repeated(10'000);
        const auto activity = [](const char* id, const QString& title, const QString& introduction,
                                 const QJsonArray& needs) {
            // The needs fill two lists and the introduction is repeated as the copy of the second
            // step, so a long text turns up in more than one place of the activity.
            return QJsonObject{{"id", id},
                               {"title", title},
                               {"introduction", QJsonObject{{"copy", introduction}}},
                               {"requirements", needs},
                               {"learning", needs},
                               {"steps", QJsonArray{QJsonObject(), QJsonObject{{"copy", introduction}}}}};
        };
        const QJsonArray usualNeeds{"A cardboard tube", "Paper", "Sticky tape"};
        const QString usualIntroduction = "Roll a sheet of paper into a cone and tape it to the top of the tube.";
        // The title text is 6 × 16,667 = 100,002 characters, cut to exactly 100,000. The long word
        // has no space at which a line could break.
        const QJsonArray activities{
            activity(PLAIN, "Tube Rocket", usualIntroduction, usualNeeds),
            activity("word", "Word", QString(1'000'000, 'm'), usualNeeds),
            activity("title", QString("Title ").repeated(16'667).left(100'000), usualIntroduction, usualNeeds),
            activity("list", "List", usualIntroduction, requirements)};
        File(_folder.filePath("catalogue.json"))
            .write(QJsonDocument(QJsonObject{{"timestamp", 1}, {"activities", activities}}).toJson());
    }

    QString folder() const { return _folder.path(); }

private:
    // The folder is deleted together with this object, so the catalogue has to outlive the service
    // that reads from it.
    QTemporaryDir _folder;
};

// Both in milliseconds.
struct Visit {
    double opening = 0;
    double longestFrame = 0;
};

/// From the tap on its tile until the screen has settled on the activity, then through its list of needs and its why
/// panel. Virtual time passes at once, so the clock shows the app's own work, painting included.
Visit visit(Journey& app, const QString& id) {
    app.jumpTo(SecId::ALL_ACTIVITIES);
    // Looked up anew on each visit, after the jump to the browser, so no tile pointer is kept from
    // one visit to the next.
    const std::vector<ActivityItemView*> tiles = app.findAll<ActivityItemView>();
    const auto tile = std::ranges::find(tiles, id, &ActivityItemView::id);
    if (tile == tiles.end())
        throw Error("The browser has no tile for " + id);

    Visit seen;
    QElapsedTimer clock;
    // Zero stands for the start of the clock, so the first frame is counted from just before the
    // tap.
    qint64 lastFrame = 0;
    // Declared after the locals that the handler below refers to, and so destroyed before them.
    const Trackable listener;
    app.clock().exitFrame.add(&listener, [&] {
        // The time from the end of one frame to the end of the next, so work between frames counts
        // as well as drawing. With ends at 20 and 55 ms, the second frame took 35.
        seen.longestFrame = std::max(seen.longestFrame, (clock.nsecsElapsed() - lastFrame) / 1e6);
        lastFrame = clock.nsecsElapsed();
    });
    clock.start();
    app.tap(**tile);
    app.waitFor(SecId::MAKER_ACTIVITY(id));
    // The busy indicator leaves a second after the fill.
    app.wait(1.1);
    // Read before the taps that follow: they add to the longest frame but not to the opening.
    seen.opening = clock.nsecsElapsed() / 1e6;
    app.tap(GfxId::STEPBUT_RIGHT);
    app.wait(0.6);
    app.tap(GfxId::TAB_WHY_OFF);
    app.wait(0.6);
    return seen;
}

} // namespace

void measureText() {
    const EndlessCatalogue catalogue;
    // Declared after the catalogue, so the service is gone before its folder is deleted.
    const Service service(catalogue.folder());
    WindowedJourney journey(service);
    Journey& app = journey.app;
    app.waitFor(SecId::MAIN_SCREEN, 3600);
    app.wait(3);

    // The first opening also builds the activity screen.
    visit(app, PLAIN);
    std::vector<std::pair<QString, Visit>> seen;
    for (const auto& [id, kind] : {std::pair{"word", "an introduction of one 1 MB word"},
                                   {"title", "a title of 100,000 characters"},
                                   {"list", "50 needs of 50,000 characters"}})
        seen.emplace_back(kind, visit(app, id));
    // The second visit to the usual activity is the one that counts, since by now the screen has
    // been built, as it had been for the long texts.
    const Visit plain = visit(app, PLAIN);

    const QString baseline = "an activity of usual texts";
    double longestFrame = 0;
    for (const auto& [kind, visited] : seen) {
        report({"opening, " + kind, "ms", visited.opening, plain.opening, baseline, 1000});
        // One row covers the three long activities, by the worst frame of them all.
        longestFrame = std::max(longestFrame, visited.longestFrame);
    }
    report({"frame time on these activities, the longest", "ms", longestFrame, plain.longestFrame, baseline, 100});
}

} // namespace dorplet
