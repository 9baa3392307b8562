#include "app/memory/ApplicationCollector.h"
#include "app/memory/FileCollector.h"
#include "app/memory/MemoryHistoryService.h"
#include "tests/app/support/Await.h"
#include "tests/app/support/ManualAppClock.h"
#include "tests/app/support/MemoryPreferences.h"
#include "tests/support/TemporaryFolder.h"

#include <gtest/gtest.h>

using namespace tidemark;
using Kind = MemoryRecord::Kind;

namespace {

constexpr double oneDay = 86'400;

struct FakeIndex final : FileIndex {
    bool start(Scope wanted, Found found) override {
        scope = std::move(wanted);
        report = std::move(found);
        return isReadable;
    }
    void stop() override { report = {}; }

    bool isReadable = true;
    Scope scope;
    Found report;
};

struct FakeApplications final : ApplicationSource {
    void start(Report wanted) override { report = std::move(wanted); }
    void stop() override { report = {}; }

    Report report;
};

/// A loaded service with both collectors. A test calls `service->start()` to start them.
struct Collectors : testing::Test {
    void SetUp() override { load(); }
    void load() {
        service.reset();
        service.emplace(
            MemoryHistoryService::Setup{.url = folder / "memory-history.json",
                                        .preferences = preferences,
                                        .workspaceCenter = workspace,
                                        .clock = clock,
                                        .collectors = {&files, &applications},
                                        .collectionAllowed = [this] { return allowed; }});
        test::await(service->load());
    }
    void found(std::vector<IndexedFileObservation> observations) {
        index.report({.files = std::move(observations)});
    }
    void waitForStatus(const std::string& status) {
        test::until([&] { return files.status().contains(status); });
    }
    IndexedFileObservation file(const std::string& path, double age) {
        IndexedFileObservation observation;
        observation.path = path;
        observation.modified = clock.now() + -age;
        return observation;
    }
    std::string records() {
        std::string text;
        for (const auto& record : service->archive().records)
            text += std::string(record->activity()) + " " + record->title + "; ";
        return text;
    }
    void change(ApplicationSource::Change::Kind kind, ApplicationSource::Application application) {
        source.report({kind, std::move(application), clock.now()});
    }

    const test::TemporaryFolder folder;
    test::ManualAppClock clock;
    test::MemoryPreferences preferences;
    NotificationCenter workspace;
    FakeIndex* const made = new FakeIndex;
    FakeIndex& index = *made;
    FakeApplications* const madeSource = new FakeApplications;
    FakeApplications& source = *madeSource;
    bool allowed = true;
    FileCollector files{
        {.preferences = preferences, .index = std::unique_ptr<FileIndex>(made), .clock = clock}};
    ApplicationCollector applications{preferences, std::unique_ptr<ApplicationSource>(madeSource)};
    std::optional<MemoryHistoryService> service;
};

} // namespace

TEST_F(Collectors, ImportTheLastThirtyDaysOnce) {
    EXPECT_EQ(files.status(), "Not observing");
    service->start();
    EXPECT_EQ(files.status(), "Reading indexed metadata…");
    EXPECT_EQ(index.scope.since, clock.now() + -30 * oneDay);
    EXPECT_EQ(index.scope.folders, std::nullopt);
    found({file("/home/me/a.txt", oneDay), file("/home/me/old.txt", 31 * oneDay),
           file("/home/me/.cache/b", oneDay), file("/home/me/c.iso.crdownload", oneDay)});
    waitForStatus("Indexed files across this Mac · up to 2,000 matches per update");
    EXPECT_EQ(records(), "Modified a.txt; ");

    load();
    service->start();
    EXPECT_EQ(index.scope.since, clock.now());
    found({});
    waitForStatus("No indexed matches. Check folder access and Spotlight indexing.");
    clock.advance(10);
    found({file("/home/me/d.txt", 1)});
    waitForStatus("Indexed files");
    EXPECT_EQ(records(), "Modified d.txt; Modified a.txt; ");
    index.report({.files = {}, .hasStopped = true});
    waitForStatus("Recent files are not followed any more, because of an error.");
}

TEST_F(Collectors, RefreshADownloadThatIsOpenedLater) {
    service->start();
    IndexedFileObservation download;
    download.path = "/home/me/a.iso";
    download.added = clock.now() + -60.0;
    download.origins = {"https://me:secret@example.org:8/a.iso?token=1#part"};
    found({download});
    waitForStatus("Indexed files");
    ASSERT_EQ(records(), "Downloaded a.iso; ");
    EXPECT_EQ(service->archive().records[0]->sourceURL, "https://example.org:8/a.iso");

    clock.advance(100);
    download.origins.clear();
    download.used = clock.now();
    found({download});
    test::until([&] { return service->archive().records.size() == 2; });
    EXPECT_EQ(records(), "Last used a.iso; Downloaded a.iso; ");
    EXPECT_EQ(service->archive().records[1]->lastOpened, clock.now());
}

TEST_F(Collectors, DropWhatIsFoundAfterASuspension) {
    service->start();
    change(ApplicationSource::Change::Kind::launched,
           {"org.example.Editor", "Editor", "/usr/bin/editor"});
    found({file("/home/me/a.txt", 1)});
    workspace.post(notification::willSleep);
    EXPECT_EQ(files.status(), "Observation paused");
    EXPECT_FALSE(index.report || source.report);
    test::settle();
    clock.advance(60);
    workspace.post(notification::didWake);
    EXPECT_EQ(index.scope.since, clock.now()) << "the second start imports nothing";
    found({file("/home/me/b.txt", 0)});
    waitForStatus("Indexed files");
    EXPECT_EQ(records(), "Modified b.txt; Launched Editor Launched; ");

    allowed = false;
    found({file("/home/me/c.txt", 0)});
    change(ApplicationSource::Change::Kind::closed, {"org.example.Editor", "Editor", ""});
    test::settle();
    EXPECT_EQ(records(), "Modified b.txt; Launched Editor Launched; ");
}

TEST_F(Collectors, AddManyFilesInParts) {
    service->start();
    std::vector<IndexedFileObservation> many;
    for (int i = 0; i < 1000; ++i)
        many.push_back(file("/home/me/" + std::to_string(i), i));
    std::size_t parts = 0;
    const QObject observer;
    QObject::connect(&*service, &Observable::changed, &observer, [&] { ++parts; });
    found(many);
    waitForStatus("Indexed files");
    EXPECT_EQ(service->archive().records.size(), 1000U);
    EXPECT_GE(parts, 5U) << "so that no part blocks the event loop for long";
}

TEST_F(Collectors, FollowTheirSettings) {
    preferences.set("memoryFiles", false);
    preferences.set("memoryApps", false);
    service->start();
    EXPECT_EQ(files.status(), "File history off");
    EXPECT_FALSE(index.report || source.report);
    EXPECT_FALSE(service->archive().fileHistoryStarted);

    preferences.set("memoryFiles", true);
    preferences.set("memoryAllIndexedFiles", false);
    preferences.set("memoryFolders", std::vector<std::string>{folder / "none"});
    waitForStatus("Choose a folder to record file metadata.");
    EXPECT_FALSE(index.report);

    const auto chosen = folder.makeFolder("chosen");
    test::await(files.include(folder / "none"));
    EXPECT_EQ(files.status(), "Folder access could not be saved.");
    test::await(files.include(chosen));
    waitForStatus("Reading indexed metadata…");
    EXPECT_EQ(index.scope.folders, std::vector{chosen});
    found({file((chosen / "a.txt").native(), 1)});
    waitForStatus("Indexed files in included folders · up to 2,000 matches per update");

    index.isReadable = false;
    files.remove(folder / "none");
    waitForStatus("File index unavailable.");
    files.remove(chosen);
    waitForStatus("Choose a folder to record file metadata.");
}

TEST_F(Collectors, RecordApplicationsButThisOneAndExcludedOnes) {
    using enum ApplicationSource::Change::Kind;
    preferences.set("memoryExcludedApps", std::string("org.example.Vault,\n org.example.Keys ,"));
    service->start();
    for (const char* id : {"app.tidemark", "org.example.Vault", "org.example.Keys", ""})
        change(launched, {id, "Name", "/usr/bin/name"});
    EXPECT_EQ(records(), "");
    change(launched, {"org.example.keys", "Editor", "/usr/bin/editor"});
    clock.advance(1);
    change(closed, {"org.example.keys", "", ""});
    EXPECT_EQ(records(), "Closed Application Closed; Launched Editor Launched; ");
    const auto& launch = *service->archive().records[1];
    EXPECT_EQ(launch.appName, "Editor");
    EXPECT_EQ(launch.appID, "org.example.keys");
    EXPECT_EQ(launch.path, "/usr/bin/editor");
    EXPECT_EQ(service->archive().records[0]->appName, std::nullopt);
}
