/*
 * Ranks the supported locales against a reader's preferred ones. Both sides are parsed into
 * language, script and region, and a pair with the same language gets a sort key. The sorted
 * multimap then yields the final order. A supported locale whose language was not asked for is
 * left out, so the result can be empty.
 */
#include "platform/runtime/LocaleMatching.h"

#include <QLocale>

namespace dorplet {

namespace {

struct LanguageTag {
    explicit LanguageTag(const QString& text);

    /// Regions that write their language alike share a variety.
    QString variety() const;

    QString language;
    QString region;
    QLocale::Script script = QLocale::AnyScript;
};

LanguageTag::LanguageTag(const QString& text) {
    // Everything below compares in upper case. Splitting gives at least one part even for an empty
    // text, so takeFirst has something to take.
    QStringList subtags = text.toUpper().replace(u'_', u'-').split(u'-');
    language = subtags.takeFirst().toLower();
    // Bokmål is what the plain code for Norwegian means in practice.
    if (language == "no")
        language = "nb";
    for (const QString& subtag : subtags) {
        if (subtag == "CHT")
            script = QLocale::TraditionalHanScript;
        else if (subtag == "CHS")
            script = QLocale::SimplifiedHanScript;
        else if (subtag.size() == 4)
            script = QLocale::codeToScript(subtag);
        else if (subtag.size() <= 3 && region.isEmpty())
            region = subtag;
    }
    // Without a script in the tag, Qt's locale data supplies the usual one, which tells "zh-TW"
    // from "zh-CN".
    if (script == QLocale::AnyScript)
        script = QLocale(QLocale::codeToLanguage(language), QLocale::codeToTerritory(region)).script();
}

QString LanguageTag::variety() const {
    if (language == "en")
        return region == "US" || region == "CA" ? "US" : "GB";
    if (language == "es")
        return region.isEmpty() || region == "ES" ? "ES" : "419";
    if (language == "pt")
        return region.isEmpty() || region == "BR" ? "BR" : "PT";
    return region == "MO" ? "HK" : region;
}

int regionDistance(const LanguageTag& wanted, const LanguageTag& offered) {
    // For a wanted "pt-AO", "pt-PT" gives 1, plain "pt" gives 2 and "pt-BR" gives 3.
    if (wanted.region == offered.region)
        return 0;
    if (wanted.variety() == offered.variety())
        return 1;
    return offered.region.isEmpty() ? 2 : 3;
}

} // namespace

QStringList matchLocales(const QStringList& preferred, const QStringList& supported) {
    std::multimap<std::tuple<bool, int, int>, QString> ranking;
    for (int place = 0; place < preferred.size(); ++place) {
        const LanguageTag wanted(preferred[place]);
        for (const QString& locale : supported) {
            // The key compares script first, then place, then distance, so a distant region of the
            // first language still beats an exact match of the second.
            if (const LanguageTag offered(locale); offered.language == wanted.language)
                ranking.insert({{offered.script != wanted.script, place, regionDistance(wanted, offered)}, locale});
        }
    }
    QStringList matches;
    for (const QString& locale : ranking | std::views::values)
        matches.append(locale);
    // A locale can match several preferred languages; the first occurrence stays, which is its
    // best rank.
    matches.removeDuplicates();
    return matches;
}

} // namespace dorplet
