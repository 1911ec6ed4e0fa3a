/*
 * Exercises small helpers: random numbers, number padding, object dumps, request encoding and file
 * access. Most cases are tables of input and expected text; those that depend on time or storage
 * run on a virtual clock or in a sandbox.
 */
#include "framework/utils/Dump.h"
#include "framework/utils/FileUtil.h"
#include "framework/utils/NumUtil.h"
#include "framework/utils/Rnd.h"
#include "framework/utils/UrlVrsReqEncoder.h"
#include "support/Sandbox.h"

#include <gmock/gmock.h>
#include <set>

namespace dorplet {
namespace {

using testing::ElementsAre;
using testing::UnorderedElementsAre;

TEST(Rnd, DrawsWholeNumbersFromTheRightRange) {
    const VirtualScheduler clock;
    const auto drawn = [](double min, double max) {
        std::set<int> seen;
        // With three possible values, 200 draws miss one of them with a chance of about 1 in
        // 10^35, so the exact set can be expected.
        for (int draw = 0; draw < 200; ++draw)
            seen.insert(Rnd::integer(min, max));
        return seen;
    };
    EXPECT_THAT(drawn(3, 5), ElementsAre(3, 4, 5));
    // A single bound counts as the maximum, with 0 as the minimum. With the bounds reversed, as in
    // 8 and 4, neither end is drawn.
    EXPECT_THAT(drawn(2, Random::NO_MAX), ElementsAre(0, 1, 2));
    EXPECT_THAT(drawn(8, 4), ElementsAre(5, 6, 7));
    EXPECT_THROW(Rnd::array(4, 1, 3), Error);
    EXPECT_THAT(Rnd::randomizeArray(std::vector{1, 2, 3, 4}), UnorderedElementsAre(1, 2, 3, 4));
    EXPECT_TRUE(Rnd::randomizeArray(QStringList()).isEmpty());
}

TEST(NumUtil, PadsTheWholePart) {
    // Only the part before the decimal point is filled up to five places. A minus sign takes one
    // of them and ends up behind the zeros, and longer numbers are not cut.
    for (const auto& [value, text] : {std::pair{7.0, "00007"}, {12.5, "00012.5"}, {-3, "000-3"}, {1000000, "1000000"}})
        EXPECT_EQ(NumUtil::getString(value, 5), text);
}

TEST(Dump, GivesNestedObjectsLinesOfTheirOwnDownToTheDepth) {
    const QVariantMap value{{"b", "x"}, {"a", 1}, {"c", QVariantMap{{"d", QVariantList{2, 3}}}}};
    // Simple values share the first line in key order, and the nested map follows on an indented
    // line with its list joined by commas.
    EXPECT_EQ(dump(value, 1), "[Object | a = 1 | b = x]\n|\t[c:Object | d = 2,3]");
    EXPECT_EQ(dump(0), "");
}

TEST(UrlVrsReqEncoder, PutsTheCacheKillerWhereTheMethodWantsIt) {
    const VirtualScheduler clock;
    // The clock is not advanced, so the encoder sees this same time in each call below.
    const QString now = QString::number(clock.wallTime().toMSecsSinceEpoch());
    const UrlVrsReqEncoder encoder;
    // By default the parameter goes into the address itself, joined with "&" after an existing
    // query. For GET it travels with the data, where a "ck" from the caller wins, and PUT gets
    // none.
    EXPECT_EQ(encoder.generate("http://host/?a=1").url, "http://host/?a=1&ck=" + now);
    EXPECT_EQ(encoder.generate("http://host/", {}, "GET").target().toString(), "http://host/?ck=" + now);
    EXPECT_EQ(encoder.generate("http://host/", {{"ck", 5}}, "GET").target().toString(), "http://host/?ck=5");
    EXPECT_EQ(encoder.generate("http://host/", {}, "PUT").target().toString(), "http://host/");
}

TEST(FileUtil, ListsAFoldersOwnEntriesBeforeEachSubtree) {
    const Sandbox sandbox;
    for (const char* path : {"a/deep/1.JPG", "a/2.txt", "b/3.jpg", "c.jpg"})
        FileUtil::write(sandbox.storage(path), "x");
    const auto names = [](const std::vector<File>& files) {
        QStringList list;
        std::ranges::transform(files, std::back_inserter(list), &File::name);
        return list.join(' ');
    };
    const std::vector<File> all = FileUtil::getAllFiles(sandbox.storage(), true);
    // The root's entries come first, then those of "a", then of "a/deep", and "b" last. A plain
    // file in place of a folder gives an empty list.
    EXPECT_EQ(names(all), "a b c.jpg 2.txt deep 1.JPG 3.jpg");
    // Extensions match without regard to case, folders drop out and the order is kept.
    EXPECT_EQ(names(FileUtil::getAllSpecifiedFilesFromArray(all, {"jpg"})), "c.jpg 1.JPG 3.jpg");
    EXPECT_EQ(names(FileUtil::getAllFiles(sandbox.storage("c.jpg"))), "");
}

TEST(FileUtil, ReportsFailedAsynchronousOperationsAndKeepsTheOldFile) {
    Sandbox sandbox;
    const File file = sandbox.storage("note");
    FileUtil::writeAsync(file, "old");
    sandbox.clock.settle();

    const WriteInterceptor fullDisk([](const File&) { throw IoError("disk full"); });
    int failures = 0;
    const auto count = [&](const QString&) { ++failures; };
    FileUtil::writeAsync(
        file, "new", [](const File&) { FAIL(); }, {}, count);
    FileUtil::readAsync(
        sandbox.storage("missing"), [](const File&, const QByteArray&) { FAIL(); }, {}, count);
    // The result is filled in later, so it may be read only after the clock has settled. It still
    // holds "old", because the failed write left the file untouched.
    const auto bytes = FileUtil::readAsync(file);
    sandbox.clock.settle();
    EXPECT_EQ(failures, 2);
    EXPECT_EQ(*bytes, "old");
}

} // namespace
} // namespace dorplet
