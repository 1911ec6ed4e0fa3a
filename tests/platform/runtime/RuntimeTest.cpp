/*
 * Checks several small parts of the runtime, each on its own: reading launch options, choosing a
 * locale, parsing XML, the back key on Android and saving pictures. The first three are plain
 * functions of their input, while the last two need a Sandbox. The parse helper serves both the
 * option tests and the key test, which starts its sandbox with options for Android.
 */
#include "platform/runtime/Runtime.h"

#include "platform/runtime/CameraRoll.h"
#include "platform/runtime/LocaleMatching.h"
#include "support/Sandbox.h"

namespace dorplet {
namespace {

// Splits at every space, so no value in these tests can contain one.
LaunchOptions parse(const QString& commandLine) {
    return LaunchOptions::parse(commandLine.split(u' '));
}

TEST(LaunchOptions, ReadsSettingsInBothSpellings) {
    const LaunchOptions options =
        parse("--service https://example.org/v1 --screen=960x640 --platform ios --language pt_BR,en --renderer raster");
    // A slash is added to the service address if it lacks one, and below, the underscore of a
    // language becomes a hyphen.
    EXPECT_EQ(options.service, "https://example.org/v1/");
    EXPECT_EQ(options.screen, QSize(960, 640));
    EXPECT_EQ(options.platform, LaunchOptions::Platform::Ios);
    EXPECT_EQ(options.languages, (QStringList{"pt-BR", "en"}));
    EXPECT_EQ(options.renderer, LaunchOptions::Renderer::Raster);
    EXPECT_TRUE(parse("--help").showHelp);
}

TEST(LaunchOptions, NamesTheSettingThatIsWrong) {
    // The first word of each line is the one the message must name. In "--home --screen 960x640"
    // that is "--home", as the next option is not taken for its value; 99999999999 does not fit a
    // 32-bit int.
    for (const QString line :
         {"--colour red", "stray", "--home", "--home --screen 960x640", "--screen 960", "--screen 0x0",
          "--screen 99999999999x640", "--service file:///etc", "--service example.org", "--platform amiga",
          "--language en,,fr", "--camera /no/such/file"}) {
        EXPECT_THAT([&] { parse(line); },
                    testing::ThrowsMessage<ArgumentError>(testing::HasSubstr(line.section(u' ', 0, 0).toStdString())));
    }
}

TEST(LocaleMatching, FindsTheClosestSupportedLocale) {
    const QStringList supported{"en-GB", "es", "es-MX", "pt", "de", "fr", "ko-KR", "zh-HK", "zh-CHT", "zh-TW"};
    // Order of preference counts, but not above everything: "zh-CN" alone settles for "zh-CHT",
    // yet "zh-CN,fr" gives "fr". Case and underscores do not matter, and "es-AR" prefers "es-MX"
    // to the plain "es".
    const std::pair<QString, QString> cases[] = {
        {"en-US", "en-GB"},      {"es", "es"},         {"es-ES", "es"},     {"es-419", "es-MX"},
        {"es-AR", "es-MX"},      {"pt-BR", "pt"},      {"DE_at", "de"},     {"ko", "ko-KR"},
        {"zh-TW", "zh-TW"},      {"zh-HK", "zh-HK"},   {"zh-MO", "zh-HK"},  {"zh-Hant", "zh-CHT"},
        {"zh-Hant-TW", "zh-TW"}, {"zh-CHT", "zh-CHT"}, {"zh-CN", "zh-CHT"}, {"zh-CN,fr", "fr"},
        {"ja,fr-CA,de", "fr"},   {"ja", ""},
    };
    // With no match the list is empty, and value(0) then gives an empty string instead of failing.
    for (const auto& [preferred, expected] : cases)
        EXPECT_EQ(matchLocales(preferred.split(u','), supported).value(0), expected) << preferred.toStdString();
}

TEST(XmlElement, ReadsTextAttributesAndNamespaces) {
    const XmlElement root = XmlElement::parse(
        R"(<app xmlns="urn:a" xmlns:b="urn:b"><b:id>other</b:id><id kind="x"><![CDATA[<b>]]> &amp; more</id></app>)");
    // The element b:id comes first but belongs to another namespace, so child must pass over it.
    // Text from the CDATA section and from the entity is joined into one string.
    ASSERT_TRUE(root.child("id"));
    EXPECT_EQ(root.child("id")->text, "<b> & more");
    EXPECT_EQ(root.child("id")->attributes["kind"], "x");
    EXPECT_FALSE(root.child("name"));
    EXPECT_THROW(XmlElement::parse("<app><id></app>"), Error);
    EXPECT_THROW(XmlElement::parse(""), Error);
}

TEST(Runtime, OnAndroidEscapeIsTheBackKeyAndLeavesUnlessPrevented) {
    Sandbox sandbox(parse("--platform android"));
    Runtime& runtime = sandbox.runtime;
    const Trackable listener;
    std::vector<unsigned> codes;
    // While a listener prevents the default the app stays; with the listeners removed the same key
    // ends it. Page Up has no code here and is reported as 0.
    runtime.keyDown.add(&listener, [&](const KeyEvent& event) {
        codes.push_back(event.keyCode());
        event.preventDefault();
    });
    runtime.handleKey(Qt::Key_Escape);
    runtime.handleKey(Qt::Key_PageUp);
    EXPECT_EQ(codes, (std::vector{KeyCode::BACK, 0u}));
    EXPECT_FALSE(runtime.hasExited());

    runtime.keyDown.removeAll();
    runtime.handleKey(Qt::Key_Escape);
    EXPECT_TRUE(runtime.hasExited());
}

TEST(CameraRoll, NeverOverwritesAPicture) {
    Sandbox sandbox;
    QImage picture(8, 6, QImage::Format_RGB32);
    picture.fill(Qt::red);
    const File first = CameraRoll().addBitmapData(picture);
    // Each picture is saved through a new CameraRoll, so a count kept in one object could not keep
    // the names apart.
    EXPECT_NE(CameraRoll().addBitmapData(picture), first);
    EXPECT_EQ(QImage(first.nativePath()).size(), picture.size());
}

} // namespace
} // namespace dorplet
