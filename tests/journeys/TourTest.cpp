#include "support/Tour.h"
#include "app/Settings.h"
#include "platform/runtime/LaunchOptions.h"

#include <gmock/gmock.h>

namespace dorplet {
namespace {

void takeTour(QSize screen, const QString& language, bool withVideo) {
    const QString folder = QString("tour-%1x%2-%3/").arg(screen.width()).arg(screen.height()).arg(language);
    SCOPED_TRACE(qPrintable(folder));
    Journey app(
        {.screen = screen, .language = language, .camera = DORPLET_SAMPLE_CATALOGUE "/images/tube-rocket-intro.jpg"});
    Tour(app, [&](const QString& sight) { app.screenshot(folder + sight); }).walk(withVideo);

    // A texture, font or text that a screen asks for in vain is logged.
    EXPECT_THAT(app.problems(), testing::IsEmpty());
}

/// The screen and the languages of the tour that the project's run script takes without a display, given as the app's
/// own settings are, and checked as the app checks them.
LaunchOptions tourSettings() {
    QStringList settings;
    for (const auto& [variable, name] :
         {std::pair{"DORPLET_TOUR_SCREEN", "--screen"}, {"DORPLET_TOUR_LANGUAGE", "--language"}}) {
        if (const QString value = qEnvironmentVariable(variable); !value.isEmpty())
            settings << name << value;
    }
    return LaunchOptions::parse(settings);
}

TEST(Tour, VisitsEveryScreen) {
    const LaunchOptions settings = tourSettings();
    takeTour(settings.screen.value_or(QSize(1920, 1280)),
             settings.languages.isEmpty() ? "en-GB" : settings.languages.join(','), true);
}

class LocalTour : public testing::TestWithParam<QString> {};

TEST_P(LocalTour, MissesNothingAtAnyArtSize) {
    const QSize shapes[] = {{4, 3}, {3, 2}, {16, 9}, {20, 9}};
    auto turn = Settings::SUPPORTED_LOCALES.indexOf(GetParam());
    for (const int width : {1920, 1200, 480}) {
        const QSize shape = shapes[turn++ % std::size(shapes)];
        takeTour({width, width * shape.height() / shape.width()}, GetParam(), false);
    }
}

INSTANTIATE_TEST_SUITE_P(EveryLocale, LocalTour, testing::ValuesIn(Settings::SUPPORTED_LOCALES),
                         [](const auto& test) { return QString(test.param).remove('-').toStdString(); });

} // namespace
} // namespace dorplet
