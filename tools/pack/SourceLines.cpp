/*
 * Splits a text file into lines and words, passes them on line by line, and adds the place to
 * errors.
 */
#include "pack/SourceLines.h"

#include "platform/display/drawing/SourceFile.h"

namespace dorplet {

void readSourceLines(const QString& path, const std::function<void(QStringList words)>& read) {
    SourceLine line{path};
    for (const QString& text : QString::fromUtf8(readSource(path)).split('\n')) {
        ++line.number;
        const QStringList words = text.simplified().split(' ', Qt::SkipEmptyParts);
        // Only a word that begins with "#" starts a comment; "a#b" is kept whole.
        const auto comment = std::ranges::find_if(words, [](const QString& word) { return word.startsWith('#'); });
        try {
            // In a blank line both are the end, so this test skips it as well.
            if (comment != words.begin())
                read({words.begin(), comment});
        } catch (const Error& error) {
            throw line.error(error.message());
        }
    }
}

} // namespace dorplet
