// The data folder check over real folders: which folders are kit folders, every folder
// finding and its reason, the walk's order and cancelling.
// Run on Windows (under Wine) as well, where names cross as UTF-8.
#include "check/datafoldercheck.h"

#include "sampledata/sampledata.h"
#include "tests/support.h"

#include <gtest/gtest.h>

#ifdef _WIN32
#include <windows.h>
#else
#include <sys/stat.h>

#include <cerrno>
#endif

#include <system_error>

namespace vestora {
namespace {

namespace fs = std::filesystem;

using test::noSuchFileReason;
using test::TemporaryFolder;
using test::utf8Path;

void write(const fs::path& path, std::string_view bytes) {
    fs::create_directories(path.parent_path());
    test::writeBytes(path, bytes);
}

std::string fixture(std::string_view name) {
    return test::fixture("check/" + std::string(name));
}

// What a check delivered: each kit folder with the kinds of its findings, in order.
struct Delivered {
    std::vector<std::pair<std::string, std::vector<FindingKind>>> kits;
    DataFolderCheckSummary summary;
};

Delivered checkAll(const fs::path& dataFolder, unsigned readers = 2) {
    Delivered delivered;
    const std::atomic<bool> cancel{false};
    delivered.summary = checkDataFolder(dataFolder,
                                        [&delivered](const KitFolderFindings& kit) {
                                            std::vector<FindingKind> kinds;
                                            for (const Finding& finding : kit.findings) {
                                                kinds.push_back(finding.kind);
                                            }
                                            delivered.kits.emplace_back(kit.folder, kinds);
                                        },
                                        cancel, {.readers = readers});
    return delivered;
}

// The only finding of the one kit folder below dataFolder.
Finding onlyFinding(const fs::path& dataFolder) {
    std::vector<Finding> findings;
    const std::atomic<bool> cancel{false};
    checkDataFolder(
        dataFolder, [&findings](const KitFolderFindings& kit) { findings = kit.findings; }, cancel);
    EXPECT_EQ(findings.size(), 1U);
    return findings.empty() ? Finding{} : findings.front();
}

// One data folder with the folder findings every system can hold, beside kits that are fine
// or faulty inside, and leaf folders that are no kits. The names are sorted byte by byte as
// UTF-8, on Windows too: "Atlético" after "Atlas".
TEST(DataFolderCheck, FindsEveryFolderFaultInWalkOrder) {
    const TemporaryFolder temporary;
    const fs::path data = temporary.path() / utf8Path("Tëst GDB");
    const fs::path team = data / "uni" / "Atlas";
    write(team / "a clean" / "config.txt", fixture("clean.txt"));
    write(team / "b upper case" / "CONFIG.TXT", fixture("clean.txt"));
    write(team / "c mixed case" / "Config.Txt", fixture("clean.txt"));
    fs::create_directories(team / "d no kit file");
    fs::create_directories(team / "e folder named config.txt" / "config.txt");
    write(team / "f too large" / "config.txt", std::string((1U << 20) + 1, '\n'));
    write(team / "g value beyond list" / "config.txt", fixture("value_beyond_list.txt"));
    write(data / "uni" / utf8Path("Atlético") / "ga" / "config.txt", fixture("clean.txt"));
    write(data / "faces" / "player" / "face.bin", "x");

    const Delivered delivered = checkAll(data);
    using K = FindingKind;
    const std::vector<std::pair<std::string, std::vector<FindingKind>>> expected = {
        {"uni/Atlas/a clean", {}},
        {"uni/Atlas/b upper case", {K::KitFileNameCase}},
        {"uni/Atlas/c mixed case", {K::KitFileNameCase}},
        {"uni/Atlas/d no kit file", {K::NoKitFile}},
        {"uni/Atlas/e folder named config.txt", {K::NotRegularFile}},
        {"uni/Atlas/f too large", {K::TooLarge}},
        {"uni/Atlas/g value beyond list", {K::ValueNotInList}},
        {"uni/Atl\xC3\xA9tico/ga", {}},
    };
    EXPECT_EQ(delivered.kits, expected);
    EXPECT_EQ(delivered.summary.kitFolders, 8U);
    EXPECT_EQ(delivered.summary.kitFoldersWithFindings, 6U);
    EXPECT_EQ(delivered.summary.findingsOfKind[static_cast<std::size_t>(K::KitFileNameCase)], 2U);
    // Each of these keeps the editor from showing the kit as its file says: all problems.
    EXPECT_EQ(delivered.summary.kitFoldersWithProblems, 6U);
    EXPECT_EQ(delivered.summary.findingsAt(FindingLevel::Problem), 6U);
    EXPECT_EQ(delivered.summary.findingsAt(FindingLevel::Note), 0U);
    EXPECT_FALSE(delivered.summary.cancelled);
    EXPECT_TRUE(delivered.summary.error.empty());
}

TEST(DataFolderCheck, FolderFindingsSayWhatTheEditorDoes) {
    const TemporaryFolder temporary;
    const fs::path data = temporary.path() / "GDB";
    write(data / "uni" / "ga" / "CONFIG.TXT", fixture("clean.txt"));
    const Finding variant = onlyFinding(data);
    EXPECT_EQ(variant.fileText, "CONFIG.TXT");
    EXPECT_EQ(variant.detail, "the kit file is named CONFIG.TXT; the editor reads only "
                              "config.txt, so it shows the previous kit's values here");
    fs::remove(data / "uni" / "ga" / "CONFIG.TXT");
    fs::create_directories(data / "uni" / "ga" / "config.txt");
    const Finding folder = onlyFinding(data);
    EXPECT_EQ(folder.kind, FindingKind::NotRegularFile);
    EXPECT_EQ(folder.detail, "config.txt is a folder, not a file: it is not opened");
}

// A kit file the system refuses to open is reported with the system's reason: on Windows
// one that another program holds without sharing, elsewhere a link in a loop (tests run as
// root, whom no permission stops).
TEST(DataFolderCheck, UnreadableKitFileNamesTheSystemsReason) {
    const TemporaryFolder temporary;
    const fs::path kit = temporary.path() / "GDB" / "uni" / "ga";
    fs::create_directories(kit);
#ifdef _WIN32
    write(kit / "config.txt", fixture("clean.txt"));
    HANDLE held = CreateFileW((kit / "config.txt").c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING,
                              FILE_ATTRIBUTE_NORMAL, nullptr);
    ASSERT_NE(held, INVALID_HANDLE_VALUE);
    const std::string reason = std::system_category().message(ERROR_SHARING_VIOLATION);
#else
    fs::create_symlink("config.txt", kit / "config.txt");
    const std::string reason = std::generic_category().message(ELOOP);
#endif
    const Finding finding = onlyFinding(temporary.path() / "GDB");
#ifdef _WIN32
    CloseHandle(held);
#endif
    EXPECT_EQ(finding.kind, FindingKind::Unreadable);
    EXPECT_EQ(finding.fileText, "config.txt");
    EXPECT_TRUE(finding.detail.starts_with("could not read config.txt: " + reason))
        << finding.detail;
}

TEST(DataFolderCheck, MissingDataFolderIsAnErrorNamingIt) {
    const TemporaryFolder temporary;
    const Delivered delivered = checkAll(temporary.path() / utf8Path("Gone Tëst GDB"));
    EXPECT_TRUE(delivered.kits.empty());
    EXPECT_NE(delivered.summary.error.find("Gone T\xC3\xABst GDB: " + noSuchFileReason()),
              std::string::npos)
        << delivered.summary.error;
}

// Windows takes paths of over 260 characters only in their long form, which the check makes.
TEST(DataFolderCheck, ChecksKitFoldersDeeperThanShortPathsReach) {
    const TemporaryFolder temporary;
    const fs::path data = temporary.path() / "GDB";
    fs::path kit = data;
    for (int level = 0; level < 8; ++level) {
        kit /= std::string(40, static_cast<char>('a' + level));
    }
#ifdef _WIN32
    const fs::path writable = L"\\\\?\\" + fs::absolute(kit).wstring();
#else
    const fs::path& writable = kit;
#endif
    write(writable / "config.txt", fixture("value_beyond_list.txt"));
    write(writable / "sub" / "face.bin", "x");

    const Delivered delivered = checkAll(data);
    ASSERT_EQ(delivered.kits.size(), 1U) << delivered.summary.error;
    EXPECT_EQ(delivered.kits[0].second, std::vector{FindingKind::ValueNotInList});
    EXPECT_EQ(delivered.kits[0].first.size(), 8U * 41 - 1);
}

// Many kit folders, more than the readers are ever handed ahead: every one is delivered
// once, in walk order, with the findings the checker gives its kit file, with one reader
// or two.
TEST(DataFolderCheck, DeliversEveryKitInOrderWithTheCheckersFindings) {
    const TemporaryFolder temporary;
    const sampledata::Plan plan{.teams = 150, .kitsPerTeam = 4, .seed = 3};
    const fs::path data = temporary.path() / "Sample GDB";
    sampledata::makeDataFolder(data, plan);
    for (const unsigned readers : {1U, 2U}) {
        std::size_t index = 0;
        const std::atomic<bool> cancel{false};
        const DataFolderCheckSummary summary = checkDataFolder(
            data,
            [&](const KitFolderFindings& kit) {
                ASSERT_LT(index, plan.teams * plan.kitsPerTeam);
                const sampledata::GeneratedKit generated = sampledata::generatedKit(plan, index++);
                ASSERT_EQ(kit.folder, generated.folder.generic_string());
                const sampledata::GeneratedFile& first = generated.files.front();
                if (first.name == "config.txt") {
                    EXPECT_EQ(kit.findings, checkKitFile(first.bytes)) << kit.folder;
                } else {
                    ASSERT_EQ(kit.findings.size(), 1U) << kit.folder;
                    EXPECT_EQ(kit.findings[0].kind, first.name == "CONFIG.TXT"
                                                        ? FindingKind::KitFileNameCase
                                                        : FindingKind::NoKitFile);
                }
            },
            cancel, {.readers = readers});
        EXPECT_EQ(index, plan.teams * plan.kitsPerTeam);
        EXPECT_EQ(summary.kitFolders, index);
    }
}

TEST(DataFolderCheck, CancelStopsTheCallsAtOnce) {
    const TemporaryFolder temporary;
    const fs::path data = temporary.path() / "Sample GDB";
    sampledata::makeDataFolder(data, {.teams = 100, .kitsPerTeam = 4, .seed = 4});
    std::atomic<bool> cancel{false};
    std::size_t calls = 0;
    const DataFolderCheckSummary summary = checkDataFolder(
        data,
        [&](const KitFolderFindings&) {
            ++calls;
            if (calls == 10) {
                cancel = true;
            }
        },
        cancel);
    EXPECT_EQ(calls, 10U);
    EXPECT_TRUE(summary.cancelled);
    EXPECT_EQ(summary.kitFolders, 10U);
}

#ifndef _WIN32
// What only POSIX file systems hold in a kit folder (Windows has no FIFO or device there,
// and its links need rights a test does not have): each is reported and none is opened for
// reading, so the FIFO, with no writer, would stop the check if it were; the device is
// reached through a link out of the data folder. A link to a folder that holds the data folder
// is not followed, so the walk ends.
TEST(DataFolderCheck, SpecialFilesAreNotReadAndLinksNotFollowed) {
    const TemporaryFolder temporary;
    const fs::path data = temporary.path() / "Test GDB";
    const fs::path team = data / "uni" / "Team A";
    fs::create_directories(team / "a fifo");
    ASSERT_EQ(::mkfifo((team / "a fifo" / "config.txt").c_str(), 0644), 0);
    fs::create_directories(team / "b device");
    fs::create_symlink("/dev/null", team / "b device" / "config.txt");
    write(team / "c linked kit file" / "target.txt", fixture("clean.txt"));
    fs::create_symlink("target.txt", team / "c linked kit file" / "config.txt");
    fs::create_directory_symlink(data, team / "d link to the data folder");
    fs::create_directory_symlink(team, data / "uni" / "Team B");

    const Delivered delivered = checkAll(data);
    using K = FindingKind;
    const std::vector<std::pair<std::string, std::vector<FindingKind>>> expected = {
        {"uni/Team A/a fifo", {K::NotRegularFile}},
        {"uni/Team A/b device", {K::LinkOutside}},
        {"uni/Team A/c linked kit file", {}},
    };
    EXPECT_EQ(delivered.kits, expected);
}
// A config.txt leading out of the data folder, by an absolute or relative link or through a
// second link inside, is reported and never read, so no line of the file it leads to shows in
// the findings; one leading inside is read. A kit folder holding config.txt and CONFIG.TXT (a
// pair Windows cannot hold) names the twin.
TEST(DataFolderCheck, LinksOutOfTheDataFolderAreNotReadAndTwinsAreNamed) {
    const TemporaryFolder temporary;
    const fs::path data = temporary.path() / "Test GDB";
    const fs::path secrets = temporary.path() / "Elsewhere" / "secrets.txt";
    write(secrets, "mail password: hunter2\n");
    const fs::path team = data / "uni" / "Team A";
    for (const char* kit :
         {"a absolute link out", "b relative link out", "c link out via hop", "d link inside"}) {
        fs::create_directories(team / kit);
    }
    fs::create_symlink(secrets, team / "a absolute link out" / "config.txt");
    fs::create_symlink("../../../../Elsewhere/secrets.txt",
                       team / "b relative link out" / "config.txt");
    fs::create_symlink(secrets, data / "hop.txt");
    fs::create_symlink(data / "hop.txt", team / "c link out via hop" / "config.txt");
    write(data / "shared.txt", fixture("clean.txt"));
    fs::create_symlink("../../../shared.txt", team / "d link inside" / "config.txt");
    write(team / "e twins" / "config.txt", fixture("clean.txt"));
    write(team / "e twins" / "CONFIG.TXT", fixture("clean.txt"));

    std::vector<std::pair<std::string, std::vector<Finding>>> kits;
    const std::atomic<bool> cancel{false};
    checkDataFolder(
        data,
        [&kits](const KitFolderFindings& kit) { kits.emplace_back(kit.folder, kit.findings); },
        cancel);

    const fs::path resolved = fs::canonical(secrets);
    const Finding outside{FindingKind::LinkOutside,
                          0,
                          {},
                          "config.txt",
                          {},
                          "config.txt is a symbolic link to " + resolved.string() +
                              ", outside the data folder: it is not read"};
    const Finding twin{FindingKind::KitFileTwin,
                       0,
                       {},
                       "CONFIG.TXT",
                       {},
                       "config.txt has a twin named CONFIG.TXT here; the editor reads and saves "
                       "config.txt, but the game on Windows may read CONFIG.TXT instead"};
    const std::vector<std::pair<std::string, std::vector<Finding>>> expected = {
        {"uni/Team A/a absolute link out", {outside}},
        {"uni/Team A/b relative link out", {outside}},
        {"uni/Team A/c link out via hop", {outside}},
        {"uni/Team A/d link inside", {}},
        {"uni/Team A/e twins", {twin}},
    };
    EXPECT_EQ(kits, expected);
}

// Names are bytes here. A team or kit folder unpacked from an archive of another code page
// has a name the editor's tree cannot show: every kit below it says so, naming the name.
TEST(DataFolderCheck, NamesThatAreNotUtf8AreFindings) {
    const TemporaryFolder temporary;
    const fs::path data = temporary.path() / "Test GDB";
    const std::string latin1Team = "Espa\xF1"
                                   "a";
    write(data / "uni" / latin1Team / "ga" / "config.txt", fixture("clean.txt"));
    write(data / "uni" /
              "Espa\xC3\xB1"
              "a" /
              "ga" / "config.txt",
          fixture("clean.txt"));

    const Delivered delivered = checkAll(data);
    using K = FindingKind;
    const std::vector<std::pair<std::string, std::vector<FindingKind>>> expected = {
        {"uni/Espa\xC3\xB1"
         "a/ga",
         {}}, // sorted byte by byte: 0xC3 before 0xF1
        {"uni/" + latin1Team + "/ga", {K::NameNotUtf8}},
    };
    EXPECT_EQ(delivered.kits, expected);
}
#endif

} // namespace
} // namespace vestora
