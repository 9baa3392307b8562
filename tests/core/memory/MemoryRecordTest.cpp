#include "core/memory/FileRecords.h"
#include "core/memory/MemoryEvents.h"
#include "core/memory/WebOrigin.h"
#include "tests/support/RecordFiller.h"

#include <cmath>

#include <gtest/gtest.h>

using namespace tidemark;
using Kind = MemoryRecord::Kind;

namespace {

std::string subtitle(Kind kind, std::optional<std::string> path = {},
                     std::optional<double> duration = {}) {
    auto record = MemoryRecord::make(kind, Date{}, "Title", std::move(path), "Editor");
    record.contentType = "Text";
    record.duration = duration;
    return record.subtitle();
}

/// Kinds, times and origins of the records that an observation gives for the period from 100 to
/// 200.
std::string recordsOf(const IndexedFileObservation& observation) {
    std::string text;
    for (const auto& record : observation.records(Date{100}, Date{200}))
        text += std::string(rawValue(record.kind)) + " "
                + std::to_string(std::lround(record.timestamp.secondsSince2001)) + " "
                + record.sourceURL.value_or("-") + "; ";
    return text;
}

} // namespace

TEST(MemoryRecord, DigestsKindPathAndDate) {
    // printf 'fileOpened|/home/é.txt|1700000000.5' | sha256sum
    EXPECT_EQ(
        MemoryRecord::fileID(Kind::fileOpened, "/home/é.txt", Date::fromUnix(1'700'000'000.5)),
        "3b1c302dd0f81d233af4755cf53176cd9862b33bc40b45cc28da879c54893b9b");
    // printf 'downloaded|/a|1700000000.0' | sha256sum
    EXPECT_EQ(MemoryRecord::fileID(Kind::downloaded, "/a", Date::fromUnix(1'700'000'000)),
              "90a71d4280ae2cf1762a7ff345b2a35e0bead37e09a833feb7e3cd72809df532");
}

TEST(MemoryRecord, HasASubtitle) {
    EXPECT_EQ(subtitle(Kind::fileOpened, "/home/me/a.txt"), "Last used · /home/me");
    EXPECT_EQ(subtitle(Kind::fileModified, "/a.txt"), "Modified · /");
    EXPECT_EQ(subtitle(Kind::fileCreated, "/home/folder/"), "Created · /home");
    EXPECT_EQ(subtitle(Kind::downloaded), "Downloaded");
    EXPECT_EQ(subtitle(Kind::appLaunched, "/Applications/A.app"), "Launched");
    EXPECT_EQ(subtitle(Kind::appClosed), "Closed");
    EXPECT_EQ(subtitle(Kind::appUsage, {}, 754.9), "12m 34s in foreground");
    EXPECT_EQ(subtitle(Kind::appUsage), "0m 0s in foreground");
    EXPECT_EQ(subtitle(Kind::appUsage, {}, 1e300), "150000000000000m 0s in foreground");
    EXPECT_EQ(subtitle(Kind::clipboard), "Text · Editor");
}

TEST(MemoryEvents, AreRoutineAndCarryTheRecord) {
    const Shared record(test::fullSample<MemoryRecord>());
    Event expected;
    expected.id = "memory-text";
    expected.timestamp = expected.intervalStart = record->timestamp;
    expected.title = "text";
    expected.subtitle = "Last used";
    expected.category = EventCategory::files;
    expected.importance = Importance::routine;
    expected.path = expected.appID = "text";
    expected.symbol = "doc";
    expected.memory = record;
    const Event event = MemoryEvents::event(record);
    EXPECT_EQ(event, expected);
    EXPECT_EQ(&*event.memory, &*record) << "no clip is copied";
}

TEST(IndexedFileObservation, GivesARecordForEachDateInThePeriod) {
    const std::vector<std::string> web{"ftp://mirror/x", "not a url", "https://example.org/x",
                                       "http://example.org/"};
    const struct {
        IndexedFileObservation observation;
        std::string expected;
    } cases[] = {
        {{"/a/x", Date{150}, Date{100}, Date{200}, Date{120}, {}, 5},
         "fileOpened 150 -; fileModified 100 -; fileCreated 200 -; "},
        {{"/a/x", Date{99.9}, {}, Date{200.1}, Date{120}, web, {}},
         "downloaded 120 https://example.org/x; "},
        {{"/a/x", Date{150}, {}, {}, Date{99}, web, {}}, "fileOpened 150 https://example.org/x; "},
        {{"/a/x", {}, {}, {}, Date{120}, {"ftp://mirror/x"}, {}}, ""},
        {{"/a/x", {}, {}, {}, {}, web, {}}, ""},
        {{"/a/x",
          Date::distantFuture(),
          Date{150},
          Date{std::nan("")},
          Date{std::nan("")},
          web,
          {}},
         "fileModified 150 https://example.org/x; "},
    };
    for (const auto& [observation, expected] : cases)
        EXPECT_EQ(recordsOf(observation), expected);

    const auto record = cases[0].observation.records(Date{0}, Date{300}).at(1);
    EXPECT_EQ(record.id, MemoryRecord::fileID(Kind::fileModified, "/a/x", Date{100}));
    EXPECT_EQ(record.title, "x");
    EXPECT_EQ(record.path, "/a/x");
    EXPECT_EQ(record.bytes, 5);
    EXPECT_EQ(record.lastOpened, Date{150});
    EXPECT_EQ(record.observedAt, Date{300});
    EXPECT_EQ(cases[5].observation.records(Date{0}, Date{300}).at(0).lastOpened, std::nullopt);
}

TEST(WebOrigin, HasNoSecrets) {
    const std::pair<const char*, std::optional<std::string>> cases[] = {
        {"https://example.org/a%20b.iso", "https://example.org/a%20b.iso"},
        {"https://me:pass@word@example.org:8080/a@b?token=1#c", "https://example.org:8080/a@b"},
        {"http://example.org?user@host", "http://example.org"},
        {"http://[::1]/#x", "http://[::1]/"},
        {"ftp://example.org/a", std::nullopt},
        {"file:///home/me/a", std::nullopt},
        {"https://example.org/a b", std::nullopt},
        {"", std::nullopt},
    };
    for (const auto& [url, origin] : cases)
        EXPECT_EQ(webOrigin(url), origin) << url;
}

TEST(FileRecords, LeaveOutFilesOfPrograms) {
    for (const char* path : {"/home/me/a.txt", "/home/me/a.download.txt", "/home/me/a.apps/b",
                             "/home/me/Libraries/a", "/home/me/a..b"})
        EXPECT_TRUE(FileRecords::isRecorded(path)) << path;
    for (const char* path :
         {"", "/home/me/Library/a", "/home/me/.config/a", "/home/.me/a", "/a/.b", "/a/b.download",
          "/a/b.crdownload", "/Applications/A.app/Contents/a", "/Applications/A.app"})
        EXPECT_FALSE(FileRecords::isRecorded(path)) << path;
}
