// The file system layer over real files in temporary folders: the bounded read of a regular
// file, by path and in an open folder, and the one listing rule of a folder.
// Run on Windows (under Wine) as well, where names cross as UTF-8.
#include "files/filesystem.h"

#include "tests/support.h"

#include <gtest/gtest.h>

#ifdef _WIN32
#include <windows.h>
#else
#include <sys/stat.h>
#endif

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

namespace vestora {
namespace {

namespace fs = std::filesystem;

using test::TemporaryFolder;

// A file is read whole up to the limit, and not at all beyond it; too large says its size.
TEST(ReadRegularFile, ReadsUpToTheLimit) {
    const TemporaryFolder temporary;
    const fs::path file = temporary.path() / "config.txt";
    struct Case {
        const char* name;
        std::size_t size;
        bool read;
    };
    for (const Case& c : {Case{"empty", 0, true}, Case{"at the limit", 4096, true},
                          Case{"one byte over", 4097, false}}) {
        const std::string bytes(c.size, 'x');
        test::writeBytes(file, bytes);
        std::string read = "left from before";
        const Result<Done> byPath = readRegularFile(file, 4096, read);
        ASSERT_EQ(byPath.ok(), c.read) << c.name;
        OpenFolder folder(folderPathText(temporary.path()), true);
        std::string inFolder = "left from before";
        const Result<Done> byName = folder.readFile("config.txt", 4096, inFolder);
        ASSERT_EQ(byName.ok(), c.read) << c.name;
        if (c.read) {
            EXPECT_TRUE(test::sameBytes(bytes, read)) << c.name;
            EXPECT_TRUE(test::sameBytes(bytes, inFolder)) << c.name;
        } else {
            for (const Failure& failure : {byPath.failure(), byName.failure()}) {
                EXPECT_EQ(failure.kind, FailureKind::TooLarge) << c.name;
                EXPECT_EQ(failure.size, c.size) << c.name;
                EXPECT_EQ(failure.reason,
                          "it is 4097 bytes long, more than the 4096 bytes a file of its kind "
                          "holds")
                    << c.name;
            }
        }
    }
}

TEST(ReadRegularFile, FollowsALinkAndSaysWhatIsMissing) {
    const TemporaryFolder temporary;
    test::writeBytes(temporary.path() / "kit", "collar = 1\r\n");
    const Result<std::string> missing = readRegularFile(temporary.path() / "missing", 4096);
    ASSERT_FALSE(missing.ok());
    EXPECT_EQ(missing.failure().kind, FailureKind::Missing);
    EXPECT_EQ(missing.failure().reason, test::noSuchFileReason());
#ifndef _WIN32
    fs::create_symlink(temporary.path() / "kit", temporary.path() / "link");
    const Result<std::string> throughLink = readRegularFile(temporary.path() / "link", 4096);
    ASSERT_TRUE(throughLink.ok()) << throughLink.failure().reason;
    EXPECT_EQ(*throughLink, "collar = 1\r\n");
#endif
}

// What is no regular file is refused without reading, and a pipe without waiting for a
// writer: a folder, the system's null device, a named pipe nobody writes to.
TEST(ReadRegularFile, RefusesWhatIsNoRegularFile) {
    const TemporaryFolder temporary;
    fs::create_directories(temporary.path() / "folder");
#ifdef _WIN32
    const fs::path device = "NUL";
    const fs::path pipe = L"\\\\.\\pipe\\vestora-test-" + std::to_wstring(GetCurrentProcessId());
    HANDLE server = CreateNamedPipeW(pipe.c_str(), PIPE_ACCESS_OUTBOUND, PIPE_TYPE_BYTE | PIPE_WAIT,
                                     1, 0, 0, 0, nullptr);
    ASSERT_NE(server, INVALID_HANDLE_VALUE);
#else
    const fs::path device = "/dev/null";
    const fs::path pipe = temporary.path() / "fifo";
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0644), 0);
#endif
    struct Case {
        const char* name;
        fs::path path;
        const char* reason; // as POSIX systems tell it
    };
    const Case cases[] = {{"folder", temporary.path() / "folder", "it is a folder, not a file"},
                          {"device", device, "it is a device, not a file"},
                          {"pipe", pipe, "it is a named pipe (FIFO), not a file"}};
    for (const Case& c : cases) {
        const Result<std::string> read = readRegularFile(c.path, 4096);
        ASSERT_FALSE(read.ok()) << c.name;
        EXPECT_EQ(read.failure().kind, FailureKind::NotRegularFile)
            << c.name << ": " << read.failure().reason;
#ifndef _WIN32
        EXPECT_EQ(read.failure().reason, c.reason);
#endif
    }
#ifdef _WIN32
    CloseHandle(server);
#endif
}

// The kit file's case variants as the loader, the saver and the check all see them: any
// entry but a folder, the first byte by byte, whether config.txt is there too or not.
TEST(ListFolder, FindsTheNameAndItsCaseVariant) {
    struct Case {
        const char* name;
        std::vector<std::string> files;
        std::vector<std::string> folders;
        bool named;
        std::optional<std::string> variant;
    };
    const Case cases[] = {
        {"upper case alone", {"kit.png", "CONFIG.TXT"}, {}, false, "CONFIG.TXT"},
        {"two variants, first byte by byte", {"Config.Txt", "CONFIG.TXT"}, {}, false, "CONFIG.TXT"},
        {"twin beside config.txt", {"config.txt", "CONFIG.TXT"}, {}, true, "CONFIG.TXT"},
        {"names only like it", {"config.txt.bak", "xconfig.txt", "config.tx"}, {}, false, {}},
        {"a folder of the name in other case", {}, {"CONFIG.TXT"}, false, {}},
        {"a folder in config.txt's place", {}, {"config.txt"}, true, {}},
        {"empty", {}, {}, false, {}},
    };
    for (const Case& c : cases) {
#ifdef _WIN32
        // Names that differ only in case are one name there.
        if (c.files.size() > 1 && equalIgnoringAsciiCase(c.files[0], c.files[1])) {
            continue;
        }
#endif
        const TemporaryFolder temporary;
        for (const std::string& file : c.files) {
            test::writeBytes(temporary.path() / file, "collar = 1\r\n");
        }
        for (const std::string& folder : c.folders) {
            fs::create_directories(temporary.path() / folder);
        }
        OpenFolder folder(folderPathText(temporary.path()), true);
        const Result<FolderListing> listing = listFolder(folder, "config.txt");
        ASSERT_TRUE(listing.ok()) << c.name;
        EXPECT_EQ(listing->named.has_value(), c.named) << c.name;
        EXPECT_EQ(listing->caseVariant, c.variant) << c.name;
        std::vector<std::string> files = listing->files;
        std::sort(files.begin(), files.end());
        std::vector<std::string> expected = c.files;
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(files, expected) << c.name;
        EXPECT_EQ(listing->holdsFolders, !c.folders.empty()) << c.name;
    }
}

// Hidden and system files are listed like any other: Windows and the game open them by name.
TEST(ListFolder, ListsHiddenFiles) {
    const TemporaryFolder temporary;
#ifdef _WIN32
    const fs::path hidden = temporary.path() / "CONFIG.TXT";
    test::writeBytes(hidden, "collar = 1\r\n");
    ASSERT_TRUE(SetFileAttributesW(hidden.c_str(), FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM));
    const std::string name = "CONFIG.TXT";
#else
    const std::string name = ".hidden";
    test::writeBytes(temporary.path() / name, "collar = 1\r\n");
#endif
    OpenFolder folder(folderPathText(temporary.path()), true);
    const Result<FolderListing> listing = listFolder(folder, "config.txt");
    ASSERT_TRUE(listing.ok());
    EXPECT_EQ(listing->files, std::vector<std::string>{name});
}

#ifndef _WIN32
// A link is a file or a folder by what it leads to, when links are resolved; a link to
// nothing is neither.
TEST(ListFolder, ResolvesLinksWhenAsked) {
    const TemporaryFolder temporary;
    const fs::path inside = temporary.path() / "kit";
    fs::create_directories(inside);
    fs::create_directories(temporary.path() / "elsewhere");
    test::writeBytes(temporary.path() / "picture.png", "png");
    fs::create_symlink(temporary.path() / "picture.png", inside / "picture link");
    fs::create_symlink(temporary.path() / "elsewhere", inside / "folder link");
    fs::create_symlink(temporary.path() / "nothing", inside / "dangling");
    OpenFolder folder(folderPathText(inside), true);
    const Result<FolderListing> resolved = listFolder(folder, "config.txt");
    ASSERT_TRUE(resolved.ok());
    EXPECT_EQ(resolved->files, std::vector<std::string>{"picture link"});
    EXPECT_TRUE(resolved->holdsFolders);
    EXPECT_TRUE(resolved->folders.empty());
    const Result<FolderListing> unresolved =
        listFolder(folder, "config.txt", {.fileNames = true, .resolveLinks = false});
    ASSERT_TRUE(unresolved.ok());
    EXPECT_TRUE(unresolved->files.empty());
    EXPECT_FALSE(unresolved->holdsFolders);
}
#endif

} // namespace
} // namespace vestora
