/*
 * Turns command-line arguments into a set of options, starting from the defaults of a fresh
 * `LaunchOptions`. One table drives it: a row ties a setting's name and help to a function that
 * checks the value and stores it, so parsing and the help text both follow the table. The checking
 * helpers throw just a phrase for what they expected, and `apply` wraps it in a sentence with the
 * setting's name and the value given. Arguments are taken from left to right, so a setting given
 * twice keeps its last value.
 */
#include "platform/runtime/LaunchOptions.h"

#include "platform/core/Error.h"
#include "platform/runtime/HttpRequest.h"

#include <QFileInfo>
#include <QRegularExpression>

namespace dorplet {

namespace {

using Platform = LaunchOptions::Platform;
using Renderer = LaunchOptions::Renderer;

#if defined(Q_OS_ANDROID)
constexpr Platform REAL_PLATFORM = Platform::Android;
#elif defined(Q_OS_IOS)
constexpr Platform REAL_PLATFORM = Platform::Ios;
#else
constexpr Platform REAL_PLATFORM = Platform::Desktop;
#endif

constexpr int SMALLEST_SCREEN_SIDE = 64;
constexpr int LARGEST_SCREEN_SIDE = 8192;

void expect(bool holds, const QString& expectation) {
    if (!holds)
        throw ArgumentError(expectation);
}

QString baseAddress(const QString& text) {
    // Strict mode refuses a malformed address, where the default mode would try to mend it.
    const QUrl url(text, QUrl::StrictMode);
    expect(isWebAddress(url) && !url.hasQuery() && !url.hasFragment(), "an http or https address without a query");
    return text.endsWith(u'/') ? text : text + u'/';
}

QString folder(const QString& text) {
    const QFileInfo info(text);
    // A path where nothing exists yet passes; an existing file is refused.
    expect(!info.exists() || info.isDir(), "a folder");
    return info.absoluteFilePath();
}

QSize screenSize(const QString& text) {
    const auto match = QRegularExpression("^([0-9]+)x([0-9]+)$").match(text);
    // Text that does not match leaves both captures empty, and `toInt` makes 0 of those as well as
    // of a number too large for an int. Either way the lower bound below refuses the size, so the
    // match needs no check of its own.
    const QSize size(match.captured(1).toInt(), match.captured(2).toInt());
    // Only the shorter and the longer side are checked, so 1280x1920 passes just as 1920x1280
    // does.
    const auto [shorter, longer] = std::minmax({size.width(), size.height()});
    expect(shorter >= SMALLEST_SCREEN_SIDE && longer <= LARGEST_SCREEN_SIDE,
           QString("a size such as 1920x1280, each side from %1 to %2")
               .arg(SMALLEST_SCREEN_SIDE)
               .arg(LARGEST_SCREEN_SIDE));
    return size;
}

QStringList languageList(const QString& text) {
    const QRegularExpression tag("^[A-Za-z]{2,3}([-_][A-Za-z0-9]{2,8})*$");
    // Empty entries are kept, so "en,,de" is refused by the pattern rather than read as two
    // languages. " pt_BR, en" becomes "pt-BR" and "en".
    QStringList languages = text.split(u',');
    for (QString& language : languages) {
        language = language.trimmed().replace(u'_', u'-');
        expect(tag.match(language).hasMatch(), "language tags such as pt-BR,en");
    }
    return languages;
}

QString cameraSource(const QString& text) {
    // Compared before the disk is looked at, so a file that is itself called "none" has to be
    // given with a path, as in "./none".
    if (text == "none")
        return text;
    expect(QFileInfo(text).isFile(), "an existing picture or video file, or none");
    return QFileInfo(text).absoluteFilePath();
}

/// The names are in the order of the enumerators.
template <class Enum>
Enum choice(const QString& text, const QStringList& names) {
    // This has to come before the cast: `indexOf` gives -1 for an unknown name, which is no
    // enumerator. With "auto", "gl", "raster", the text "gl" has index 1 and so becomes
    // `Renderer::Gl`.
    expect(names.contains(text), "one of " + names.join(", "));
    return static_cast<Enum>(names.indexOf(text));
}

struct Setting {
    const char* name;
    const char* valueName;
    const char* help;
    // A plain function pointer, so the lambdas in the table must not capture anything.
    void (*apply)(LaunchOptions& options, const QString& value);
};

const Setting settings[] = {
    {"--service", "URL", "base address of the activity service (default " DORPLET_SERVICE_URL ")",
     [](auto& options, auto& value) { options.service = baseAddress(value); }},
    {"--staging-service", "URL", "the same for a build labelled \"stage\" (default " DORPLET_STAGING_SERVICE_URL ")",
     [](auto& options, auto& value) { options.stagingService = baseAddress(value); }},
    {"--log-service", "URL", "base address of the log upload (default: nothing is sent)",
     [](auto& options, auto& value) { options.logService = baseAddress(value); }},
    {"--analytics-id", "ID", "analytics property (default: nothing is recorded)",
     [](auto& options, auto& value) { options.analyticsId = value; }},
    {"--home", "DIR", "keep private storage in DIR/storage and documents in DIR/documents",
     [](auto& options, auto& value) { options.home = folder(value); }},
    {"--screen", "WxH", "screen size in pixels (default: the largest 3:2 that suits the display)",
     [](auto& options, auto& value) { options.screen = screenSize(value); }},
    {"--platform", "desktop|android|ios", "the kind of device to report; on android, Escape is the back key",
     [](auto& options, auto& value) {
         options.platform = choice<Platform>(value, {"desktop", "android", "ios"});
     }},
    {"--language", "LIST", "preferred languages, comma-separated (default: the system's)",
     [](auto& options, auto& value) { options.languages = languageList(value); }},
    {"--camera", "FILE|none", "a picture or video that plays the camera (default: the first real camera)",
     [](auto& options, auto& value) { options.camera = cameraSource(value); }},
    {"--renderer", "auto|gl|raster", "how to draw (default: auto)",
     [](auto& options, auto& value) {
         options.renderer = choice<Renderer>(value, {"auto", "gl", "raster"});
     }},
};

void apply(LaunchOptions& options, const Setting& setting, const QString& value) {
    // Caught here for every setting, so the functions in the table never see an empty value.
    if (value.isEmpty())
        throw ArgumentError(QString("%1 needs a value: %2.").arg(setting.name, setting.valueName));
    try {
        setting.apply(options, value);
    } catch (const ArgumentError& expected) {
        // For "--screen 10x10" the message reads: --screen needs a size such as 1920x1280, each
        // side from 64 to 8192, not "10x10".
        throw ArgumentError(QString("%1 needs %2, not \"%3\".").arg(setting.name, expected.message(), value));
    }
}

} // namespace

LaunchOptions::LaunchOptions()
    : service(DORPLET_SERVICE_URL), stagingService(DORPLET_STAGING_SERVICE_URL), platform(REAL_PLATFORM) {}

LaunchOptions LaunchOptions::parse(const QStringList& arguments) {
    LaunchOptions options;
    for (QStringList rest = arguments; !rest.isEmpty();) {
        const QString argument = rest.takeFirst();
        if (argument == "--help" || argument == "-h") {
            // Parsing goes on, so a wrong argument after "--help" still throws.
            options.showHelp = true;
            continue;
        }
        // Only the part before the first "=" is the name: "--home=a=b" looks up "--home" and later
        // passes on "a=b".
        const auto setting = std::ranges::find(settings, argument.section(u'=', 0, 0), &Setting::name);
        if (setting == std::end(settings))
            throw ArgumentError(QString("Unknown setting \"%1\". --help lists the settings.").arg(argument));
        // The next argument is taken as the value unless this one holds a "=" or the next starts
        // with "--". So "--home --screen 640x480" reports a missing value for "--home" instead of
        // swallowing "--screen"; a value that does start with "--" can be given after "=". Without
        // a "=", `section` yields empty text, which `apply` refuses.
        const bool valueFollows = !argument.contains(u'=') && !rest.isEmpty() && !rest.first().startsWith("--");
        apply(options, *setting, valueFollows ? rest.takeFirst() : argument.section(u'=', 1));
    }
    return options;
}

QString LaunchOptions::helpText() {
    const auto line = [](const QString& usage, const QString& help) {
        return QString("  %1%2\n").arg(usage.leftJustified(32), help);
    };
    QString text = "Usage: dorplet [settings]\n\nSettings:\n";
    for (const Setting& setting : settings)
        text += line(QString("%1 %2").arg(setting.name, setting.valueName), setting.help);
    return text + line("--help", "show this text");
}

} // namespace dorplet
