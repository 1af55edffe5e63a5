// Saving a whole file: on real files in temporary folders, with the disk made to fail by the
// preloaded fault injector and, where mounting is permitted, by a small full or read-only tmpfs.
#include "shell/files/atomicwrite.h"
#include "tests/faultinject/injectedfault.h"
#include "tests/qtsupport.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <sys/mount.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <functional>
#include <string>
#include <tuple>

namespace vestora {
namespace {

using test::fileBytes;

// A kit file as found (514 bytes) and the shorter one a save writes in its place.
const QByteArray kOldBytes = QByteArray("# home kit\n") + QByteArray(501, 'o') + "\r\n";
// 479 bytes against the old file's 514, so a save that wrote over the old bytes without cutting
// the file would leave 35 of them at the end and fail the comparison.
const QByteArray kNewBytes = QByteArray(477, 'n') + "\r\n";

// Only borrows the bytes, so the array must outlive the view.
std::string_view view(const QByteArray& bytes) {
    return {bytes.constData(), static_cast<std::size_t>(bytes.size())};
}

// Puts a file in place without the code under test, replacing what it held. A failed ASSERT
// returns from this helper alone and marks the test as failed.
void writeBytes(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
    ASSERT_EQ(file.write(bytes), bytes.size());
}

// Hidden entries are listed because the temporaries begin with a dot, and System ones because
// FIFOs, sockets and broken links would otherwise be left out. The order by name lets two listings
// be compared directly.
QStringList entries(const QString& folder) {
    return QDir(folder).entryList(
        QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
}

QString failureOf(const QString& path, const QString& reason) {
    return QStringLiteral("Could not save ") + QDir::toNativeSeparators(path) +
           QStringLiteral(": ") + reason;
}

// A file the editor writes: where it lives in the temporary folder, and the folder inside which
// a symbolic link in its place may lead.
struct SavedFile {
    const char* name;
    // Both folders are relative to the temporary folder's root; linkFolder is the file's own
    // folder or one above it.
    const char* folder;
    const char* fileName;
    const char* linkFolder;
};

// GoogleTest finds this by the argument's type and uses it to print the parameter in its messages,
// in place of the struct's raw bytes.
void PrintTo(const SavedFile& file, std::ostream* out) {
    *out << file.name;
}

// A link in the kit file's place may lead anywhere under Data/UniGDB, so also to another kit's
// folder; for the settings file the limit is its own folder.
const SavedFile kSavedFiles[] = {
    {"KitFile", "Data/UniGDB/kit1", "config.txt", "Data/UniGDB"},
    {"SettingsFile", "Program", "setting.ini", "Program"},
};

class AtomicWriteTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(dir_.isValid()); }

    // The canonical path, since the injector compares the kernel's paths with its folder.
    [[nodiscard]] QString root() const { return QFileInfo(dir_.path()).canonicalFilePath(); }
    [[nodiscard]] QString folderOf(const SavedFile& file) const {
        return root() + QLatin1Char('/') + QLatin1String(file.folder);
    }
    // For the kit file this is <root>/Data/UniGDB/kit1/config.txt.
    [[nodiscard]] QString pathOf(const SavedFile& file) const {
        return folderOf(file) + QLatin1Char('/') + QLatin1String(file.fileName);
    }
    [[nodiscard]] QString linkFolderOf(const SavedFile& file) const {
        return root() + QLatin1Char('/') + QLatin1String(file.linkFolder);
    }
    // Makes the file's folder and, with bytes, the file.
    QString make(const SavedFile& file, const std::optional<QByteArray>& bytes) {
        // mkpath also succeeds for a folder that is already there. Without bytes only the folder
        // is made; an empty array would still make an empty file.
        EXPECT_TRUE(QDir().mkpath(folderOf(file)));
        if (bytes) {
            writeBytes(pathOf(file), *bytes);
        }
        return pathOf(file);
    }
    // Nothing means the save succeeded; otherwise the text is the whole message for the user, file
    // name included. The notice a successful save may carry is dropped here, so the ownership test
    // calls saveFileAtomically itself.
    std::optional<QString> save(const SavedFile& file, const QByteArray& bytes) {
        const Result<FileSaved> saved =
            saveFileAtomically(pathOf(file), view(bytes), linkFolderOf(file));
        if (saved) {
            return std::nullopt;
        }
        return saveFailureText(pathOf(file), saved.failure());
    }

    QTemporaryDir dir_;
};

// The fixture is kept apart from the parameter so that the same helpers serve the plain tests and
// the parameterised ones.
class SaveEachFile : public AtomicWriteTest, public ::testing::WithParamInterface<SavedFile> {};

TEST_P(SaveEachFile, WritesTheWholeTextAndLeavesNothingBeside) {
    const SavedFile& file = GetParam();
    make(file, std::nullopt);
    // Three saves in a row: where no file exists yet, over a longer file, and 8 MiB over a short
    // one.
    EXPECT_EQ(save(file, kOldBytes), std::nullopt);
    EXPECT_EQ(fileBytes(pathOf(file)), kOldBytes);
    EXPECT_EQ(save(file, kNewBytes), std::nullopt);
    EXPECT_EQ(fileBytes(pathOf(file)), kNewBytes);
    // Larger than any write buffer on the way.
    const QByteArray large(8 << 20, 'x');
    EXPECT_EQ(save(file, large), std::nullopt);
    EXPECT_EQ(fileBytes(pathOf(file)), large);
    EXPECT_EQ(entries(folderOf(file)), QStringList{QLatin1String(file.fileName)});
}

// The names become part of the test names, where GoogleTest accepts only letters, digits and
// underscores; they must also differ from one another.
INSTANTIATE_TEST_SUITE_P(Files, SaveEachFile, ::testing::ValuesIn(kSavedFiles),
                         [](const auto& testCase) { return std::string(testCase.param.name); });

class DiskFaultSave : public AtomicWriteTest,
                      public ::testing::WithParamInterface<std::tuple<SavedFile, DiskFault>> {};

// The old file whole, or after the rename the new one.
TEST_P(DiskFaultSave, KeepsTheOldFileWholeRemovesTheTemporaryAndNamesTheFile) {
    const auto& [file, fault] = GetParam();
    const QString path = make(file, kOldBytes);
    std::optional<QString> message;
    {
        // The fault lasts as long as this object. The block ends it before the file is read back
        // and before the second save, which needs a working disk.
        const InjectedFault injected(fault, folderOf(file));
        message = save(file, kNewBytes);
    }
    EXPECT_EQ(message, failureOf(path, QLatin1String(fault.reason)));
    // A fault that strikes after the rename is still reported as a failure, although the new bytes
    // are already in place. The temporary must be gone in either case.
    EXPECT_EQ(fileBytes(path), fault.newFileInPlace ? kNewBytes : kOldBytes);
    EXPECT_EQ(entries(folderOf(file)), QStringList{QLatin1String(file.fileName)});

    EXPECT_EQ(save(file, kNewBytes), std::nullopt) << "once the disk works again";
    EXPECT_EQ(fileBytes(path), kNewBytes);
}

INSTANTIATE_TEST_SUITE_P(Faults, DiskFaultSave,
                         ::testing::Combine(::testing::ValuesIn(kSavedFiles),
                                            ::testing::ValuesIn(kDiskFaults)),
                         [](const auto& testCase) {
                             // Joins both names, as in KitFile_ followed by the fault's, so that
                             // every pair of file and fault has its own test name.
                             return std::string(std::get<0>(testCase.param).name) + "_" +
                                    std::get<1>(testCase.param).name;
                         });

TEST_F(AtomicWriteTest, SaveKilledAtTheRenameKeepsTheOldFileAndTheNextSaveClearsWhatItLeft) {
    const SavedFile& file = kSavedFiles[0];
    const QString path = make(file, kOldBytes);
    // The statement runs in a child process, which the injector kills at the rename. The child
    // shares the disk with the test but not its memory, so what it left behind can be examined
    // here.
    EXPECT_EXIT(
        {
            const InjectedFault injected("rename", "kill", folderOf(file));
            std::ignore = save(file, kNewBytes);
        },
        ::testing::KilledBySignal(SIGKILL), "");
    EXPECT_EQ(fileBytes(path), kOldBytes);
    const QStringList left = entries(folderOf(file));
    ASSERT_EQ(left.size(), 2) << left.join(QLatin1Char(' ')).toStdString();
    // The dot sorts before the letter c, so the temporary comes first and config.txt second.
    EXPECT_TRUE(left[0].startsWith(QStringLiteral(".config.txt.vestora-")));

    // The process that made the temporary has ended, which is what allows this save to remove it.
    EXPECT_EQ(save(file, kNewBytes), std::nullopt);
    EXPECT_EQ(entries(folderOf(file)), QStringList{QStringLiteral("config.txt")});
}

TEST_F(AtomicWriteTest, OnlyTheFilesOwnLeftoverTemporariesGoAndOnlyAfterASuccessfulSave) {
    const SavedFile& file = kSavedFiles[0];
    const QString path = make(file, kOldBytes);
    const QString folder = folderOf(file);
    // A leftover's name is a dot, the file's name, ".vestora-" and six letters or digits.
    const QStringList leftovers = {QStringLiteral(".config.txt.vestora-Ab12Cd"),
                                   QStringLiteral(".config.txt.vestora-zz9900")};
    // Each name misses that form in one point: no leading dot or no ".vestora-", five or seven
    // characters at the end, an underscore among them, another file's name, or the same name in
    // capitals.
    const QStringList others = {
        QStringLiteral("config.txt.Ab12Cd"),          QStringLiteral("config.txt.vestora-Ab12Cd"),
        QStringLiteral(".config.txt.vestora-Ab12C"),  QStringLiteral(".config.txt.vestora-Ab12Cd7"),
        QStringLiteral(".config.txt.vestora-Ab_2Cd"), QStringLiteral(".setting.ini.vestora-Ab12Cd"),
        QStringLiteral(".CONFIG.TXT.vestora-Ab12Cd"),
    };
    for (const QString& name : leftovers + others) {
        writeBytes(folder + QLatin1Char('/') + name, "kept?");
    }
    // "Folder" has six letters, so the name itself fits the form; the entry must stay because it
    // is a folder and not a file.
    ASSERT_TRUE(QDir(folder).mkdir(QStringLiteral(".config.txt.vestora-Folder")));
    const QStringList before = entries(folder);
    {
        // A save that fails must not clean up either: the listing afterwards is the same as
        // before, leftovers included.
        const InjectedFault injected("write", "ENOSPC", folder);
        EXPECT_TRUE(save(file, kNewBytes).has_value());
    }
    EXPECT_EQ(entries(folder), before);

    EXPECT_EQ(save(file, kNewBytes), std::nullopt);
    // The expected listing is the earlier one less the two leftovers, so the other files and the
    // folder are checked along with them.
    QStringList after = before;
    for (const QString& name : leftovers) {
        after.removeOne(name);
    }
    EXPECT_EQ(entries(folder), after);
    EXPECT_EQ(fileBytes(path), kNewBytes);
}

TEST_F(AtomicWriteTest, LeftoverOfAnEndedProcessGoesAndOneOfARunningProcessStays) {
    const SavedFile& file = kSavedFiles[0];
    make(file, kOldBytes);
    // Gives the number of a process that has certainly ended. waitpid is needed for that, as a
    // child nobody has waited for still holds its number.
    const pid_t ended = ::fork();
    ASSERT_GE(ended, 0) << std::strerror(errno);
    if (ended == 0) {
        // Leaves at once, without running destructors or exit handlers, so the child does not
        // delete the temporary folder the test is still using.
        std::_Exit(0);
    }
    ASSERT_EQ(::waitpid(ended, nullptr, 0), ended);
    const QString folder = folderOf(file);
    // Here the process number stands before the six characters: process 1234 gives
    // .config.txt.vestora-1234-Ab12Cd.
    const auto leftoverOf = [&folder](pid_t process) {
        return folder + QStringLiteral("/.config.txt.vestora-") + QString::number(process) +
               QStringLiteral("-Ab12Cd");
    };
    writeBytes(leftoverOf(ended), "killed during a save");
    // The test's parent stands for another editor in the middle of a save: it is running and is
    // not the process that saves here.
    writeBytes(leftoverOf(::getppid()), "in flight");

    EXPECT_EQ(save(file, kNewBytes), std::nullopt);

    EXPECT_FALSE(QFileInfo::exists(leftoverOf(ended)));
    EXPECT_TRUE(QFileInfo::exists(leftoverOf(::getppid())));
}

// Two editors saving one kit file at once, each sync slowed as on a busy disk: the clean-up
// after one editor's save must leave the other's temporary file, in flight, alone.
TEST_F(AtomicWriteTest, TwoWritersSavingOneFileInALoopNeverFailEachOther) {
    const SavedFile& file = kSavedFiles[0];
    const QString path = make(file, kOldBytes);
    constexpr int kRounds = 150;
    // Made before the forks so that both writers run with the slowed sync, which keeps their
    // temporaries on disk longer and makes the two saves overlap.
    const InjectedFault slowed("fsync", "pause", folderOf(file));
    pid_t writers[2] = {};
    for (pid_t& writer : writers) {
        writer = ::fork();
        ASSERT_GE(writer, 0) << std::strerror(errno);
        if (writer == 0) {
            int failures = 0;
            for (int round = 0; round < kRounds; ++round) {
                // Every failure is counted, but only the first is printed. A successful save gives
                // no message, so the counter is not touched.
                if (const std::optional<QString> message = save(file, kNewBytes);
                    message && failures++ == 0) {
                    std::fprintf(stderr, "%s\n", qPrintable(*message));
                }
            }
            // An exit status keeps only eight bits, so 256 failures would read as 0 without the
            // limit. _Exit also keeps the writer from removing the folder it shares with the other
            // one.
            std::_Exit(std::min(failures, 255));
        }
    }
    for (const pid_t writer : writers) {
        int status = 0;
        ASSERT_EQ(::waitpid(writer, &status, 0), writer);
        // A writer ended by a signal has no exit status to compare, so that is ruled out first.
        ASSERT_TRUE(WIFEXITED(status));
        EXPECT_EQ(WEXITSTATUS(status), 0) << "saves failed of " << kRounds;
    }
    // Both writers save the same bytes, so the result does not depend on which of them came last.
    EXPECT_EQ(fileBytes(path), kNewBytes);
    EXPECT_EQ(entries(folderOf(file)), QStringList{QStringLiteral("config.txt")});
}

TEST_F(AtomicWriteTest, NewFileKeepsTheOldFilesPermissions) {
    const SavedFile& file = kSavedFiles[0];
    const QString path = make(file, kOldBytes);
    const QByteArray name = QFile::encodeName(path);
    struct Case {
        const char* what;
        mode_t mode;
    };
    for (const Case& c : {Case{"owner only", 0600}, Case{"group reads", 0640},
                          Case{"everyone reads", 0644}, Case{"executable", 0755}}) {
        SCOPED_TRACE(c.what);
        // Set anew for each case on the file the previous save left. A new file gets its mode from
        // the process's umask unless the save copies the old one, and four different modes cannot
        // all match that by chance.
        ASSERT_EQ(::chmod(name.constData(), c.mode), 0);
        EXPECT_EQ(save(file, kNewBytes), std::nullopt);
        struct stat status {};
        ASSERT_EQ(::stat(name.constData(), &status), 0);
        // The mask drops the file type and keeps the permission bits: 0100640 becomes 0640.
        EXPECT_EQ(status.st_mode & 07777, c.mode);
    }
}

// Who owns the kit file and who saves it; ordinary users save in a child process.
struct Ownership {
    const char* name;
    // Owner and saver are each used as the user number and as the group number.
    uid_t owner;
    uid_t saver;
    // The owner after the save, and whether the save says it changed.
    uid_t ownerAfter;
    bool noticed;
};

void PrintTo(const Ownership& ownership, std::ostream* out) {
    *out << ownership.name;
}

constexpr uid_t kRoot = 0;
// Passed to the system as a bare number, so no account of that name has to exist.
constexpr uid_t kNobody = 65534;

// Only root may give a file away. A new file made by an ordinary user therefore belongs to that
// user, which is why the last case ends with another owner and a notice.
const Ownership kOwnerships[] = {
    {"RootSavingAnotherUsersFileKeepsTheOwner", kNobody, kRoot, kNobody, false},
    {"UserSavingOwnFileSaysNothing", kNobody, kNobody, kNobody, false},
    {"UserSavingRootsWritableFileSaysItIsNowTheUsers", kRoot, kNobody, kNobody, true},
};

class SaveOwnedFile : public AtomicWriteTest, public ::testing::WithParamInterface<Ownership> {};

TEST_P(SaveOwnedFile, KeepsOwnerAndGroupWhereItMayAndSaysWhenItCannot) {
    const Ownership& ownership = GetParam();
    const SavedFile& file = kSavedFiles[0];
    const QString path = make(file, kOldBytes);
    const QByteArray name = QFile::encodeName(path);
    // Anyone may make files in the folder and write the file, so only owners differ.
    for (const QString& folder :
         {root(), QFileInfo(linkFolderOf(file)).path(), linkFolderOf(file), folderOf(file)}) {
        // The saving user has to get through every folder on the way, here the root, Data,
        // Data/UniGDB and kit1, and a temporary folder admits only its owner at first.
        ASSERT_EQ(::chmod(QFile::encodeName(folder).constData(), 0777), 0);
    }
    // Giving the file to another user takes root's rights, so the test has to run as root.
    ASSERT_EQ(::chown(name.constData(), ownership.owner, ownership.owner), 0);
    ASSERT_EQ(::chmod(name.constData(), 0666), 0);
    // The user is changed in a child process because an ordinary user could not change back. The
    // group goes first, since after setuid the right to change it is lost. The child exits with 0
    // only if the save succeeded and the notice is there exactly when the case expects it.
    EXPECT_EXIT(
        {
            if (ownership.saver != kRoot &&
                (::setgid(ownership.saver) != 0 || ::setuid(ownership.saver) != 0)) {
                // Status 2 tells a failed change of user from a wrong result of the save, which is
                // 1.
                std::_Exit(2);
            }
            const Result<FileSaved> result =
                saveFileAtomically(path, view(kNewBytes), linkFolderOf(file));
            const QString notice =
                QStringLiteral("Saved ") + path + QStringLiteral(", but it now belongs to ");
            std::fprintf(stderr, "%s\n", result ? qPrintable(result->notice) : "not saved");
            std::_Exit(result && result->notice.startsWith(notice) == ownership.noticed ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "");
    struct stat status {};
    ASSERT_EQ(::stat(name.constData(), &status), 0);
    EXPECT_EQ(status.st_uid, ownership.ownerAfter);
    // The group follows the owner in each case: kept where the owner is kept, the saver's where it
    // is not.
    EXPECT_EQ(status.st_gid, ownership.ownerAfter);
    EXPECT_EQ(status.st_mode & 07777, 0666u);
    EXPECT_EQ(fileBytes(path), kNewBytes);
}

INSTANTIATE_TEST_SUITE_P(Owners, SaveOwnedFile, ::testing::ValuesIn(kOwnerships),
                         [](const auto& testCase) { return std::string(testCase.param.name); });

// Root writes over any file, so the check runs as an ordinary user, in a child process.
TEST_F(AtomicWriteTest, FileItsOwnerMadeReadOnlyIsRefused) {
    const SavedFile& file = kSavedFiles[0];
    const QString path = make(file, kOldBytes);
    // The folder lets anyone make files, so only the file's own protection stops the save.
    ASSERT_EQ(::chmod(QFile::encodeName(root()).constData(), 0755), 0);
    for (const QString& folder : {linkFolderOf(file), QFileInfo(linkFolderOf(file)).path()}) {
        ASSERT_EQ(::chmod(QFile::encodeName(folder).constData(), 0755), 0);
    }
    ASSERT_EQ(::chmod(QFile::encodeName(folderOf(file)).constData(), 0777), 0);
    // A rename asks only for the right to write in the folder, so a save that did not look at the
    // file's own permissions would replace this one.
    ASSERT_EQ(::chmod(QFile::encodeName(path).constData(), 0444), 0);
    // Root becomes an ordinary user here; a test already run by one stays as it is and is refused
    // its own read-only file. Status 2 again means that the user could not be changed.
    EXPECT_EXIT(
        {
            if (::geteuid() == 0 && (::setgid(65534) != 0 || ::setuid(65534) != 0)) {
                std::_Exit(2);
            }
            const std::optional<QString> message = save(file, kNewBytes);
            std::_Exit(message == failureOf(path, QStringLiteral("Permission denied")) ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "");
    EXPECT_EQ(fileBytes(path), kOldBytes);
    EXPECT_EQ(entries(folderOf(file)), QStringList{QStringLiteral("config.txt")});
}

// What stands where the kit file should be, made by the case; gdb is the data folder and
// outside a folder beside it.
struct Occupant {
    const char* name;
    // Returns false when the thing could not be made; the test then decides between skipping and
    // failing.
    std::function<bool(const QString& path, const QString& gdb, const QString& outside)> make;
};

void PrintTo(const Occupant& occupant, std::ostream* out) {
    *out << occupant.name;
}

// The target comes first and is stored as given. A relative one counts from the folder the link
// stands in, so "../kit2" in kit1 means Data/UniGDB/kit2.
bool link(const QString& target, const QString& path) {
    return ::symlink(QFile::encodeName(target).constData(), QFile::encodeName(path).constData()) ==
           0;
}

bool makeFifo(const QString& path) {
    return ::mkfifo(QFile::encodeName(path).constData(), 0644) == 0;
}

const Occupant kOccupants[] = {
    {"LinkToAFileOutside",
     [](const QString& path, const QString&, const QString& outside) {
         return link(outside + QStringLiteral("/notes.txt"), path);
     }},
    {"RelativeLinkLeadingOutside",
     [](const QString& path, const QString&, const QString&) {
         // From Data/UniGDB/kit1 two steps up lead to Data, so the target is
         // Data/Outside/notes.txt, the same file the absolute link names.
         return link(QStringLiteral("../../Outside/notes.txt"), path);
     }},
    {"LinkToALinkLeadingOutside",
     [](const QString& path, const QString& gdb, const QString& outside) {
         // The first link leads to hop.txt inside the data folder and only the second leads out,
         // so following a single step would not be enough to refuse it.
         return link(outside + QStringLiteral("/notes.txt"), gdb + QStringLiteral("/hop.txt")) &&
                link(QStringLiteral("../hop.txt"), path);
     }},
    {"LinkToNothing", [](const QString& path, const QString&,
                         const QString&) { return link(QStringLiteral("missing.txt"), path); }},
    {"LinkToAFolderInside",
     [](const QString& path, const QString& gdb, const QString&) {
         // The target lies inside the permitted folder, so the place is no ground for refusing it;
         // what counts is that it is not a regular file.
         return QDir().mkdir(gdb + QStringLiteral("/kit2")) &&
                link(QStringLiteral("../kit2"), path);
     }},
    {"LinkToAFifoInside",
     [](const QString& path, const QString& gdb, const QString&) {
         // Opening a FIFO for writing waits for a reader, so a save that followed the link and
         // opened it would hang.
         return makeFifo(gdb + QStringLiteral("/pipe")) && link(QStringLiteral("../pipe"), path);
     }},
    {"Fifo", [](const QString& path, const QString&, const QString&) { return makeFifo(path); }},
    {"Socket",
     [](const QString& path, const QString&, const QString&) {
         sockaddr_un address{};
         address.sun_family = AF_UNIX;
         const QByteArray name = QFile::encodeName(path);
         // A path as long as the array would leave no room for the closing zero, so it is turned
         // down too. The zero itself comes from the address being cleared when it is declared.
         if (static_cast<std::size_t>(name.size()) >= sizeof address.sun_path) {
             return false;
         }
         std::memcpy(address.sun_path, name.constData(), static_cast<std::size_t>(name.size()));
         const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
         // Binding is what makes the socket's entry in the folder, and the entry stays after the
         // descriptor is closed.
         const bool bound = fd >= 0 && ::bind(fd, reinterpret_cast<const sockaddr*>(&address),
                                              sizeof address) == 0;
         ::close(fd);
         return bound;
     }},
    {"Device",
     [](const QString& path, const QString&, const QString&) {
         // Making a device node takes special rights, so this is the one case that may be skipped.
         return ::mknod(QFile::encodeName(path).constData(), S_IFCHR | 0666, makedev(1, 3)) == 0;
     }},
    {"Folder",
     [](const QString& path, const QString&, const QString&) { return QDir().mkdir(path); }}};

class SaveOverOccupant : public AtomicWriteTest, public ::testing::WithParamInterface<Occupant> {};

// Nothing is opened, so a FIFO cannot block the save; what stands there stays as it was.
TEST_P(SaveOverOccupant, IsRefusedNamingTheFileAndChangesNothing) {
    const SavedFile& file = kSavedFiles[0];
    const QString path = make(file, std::nullopt);
    const QString outside = root() + QStringLiteral("/Data/Outside");
    ASSERT_TRUE(QDir().mkpath(outside));
    writeBytes(outside + QStringLiteral("/notes.txt"), kOldBytes);
    // Only the device may be missing for lack of rights; failing to make one of the others is an
    // error of the test and must not pass unnoticed.
    if (!GetParam().make(path, linkFolderOf(file), outside)) {
        if (std::strcmp(GetParam().name, "Device") == 0) {
            GTEST_SKIP() << "making a device node is not permitted here: " << std::strerror(errno);
        }
        FAIL() << "could not make the case: " << std::strerror(errno);
    }
    const QStringList before = entries(folderOf(file));
    struct stat old {};
    // lstat describes the link itself where stat would describe its target, so a link replaced by
    // a regular file is noticed.
    ASSERT_EQ(::lstat(QFile::encodeName(path).constData(), &old), 0);
    const QFileInfo was(path);

    const std::optional<QString> message = save(file, kNewBytes);

    ASSERT_TRUE(message.has_value());
    // The reason begins with "it is " and goes on to say what stands there, which differs by case,
    // so only the beginning is compared.
    EXPECT_TRUE(message->startsWith(failureOf(path, QStringLiteral("it is "))))
        << message->toStdString();
    EXPECT_EQ(entries(folderOf(file)), before);
    struct stat now {};
    ASSERT_EQ(::lstat(QFile::encodeName(path).constData(), &now), 0);
    EXPECT_EQ(now.st_mode, old.st_mode);
    // The same inode number shows that the entry was left alone and not replaced by another of the
    // same kind.
    EXPECT_EQ(now.st_ino, old.st_ino);
    EXPECT_EQ(QFileInfo(path).symLinkTarget(), was.symLinkTarget());
    EXPECT_EQ(fileBytes(outside + QStringLiteral("/notes.txt")), kOldBytes);
}

INSTANTIATE_TEST_SUITE_P(Occupants, SaveOverOccupant, ::testing::ValuesIn(kOccupants),
                         [](const auto& testCase) { return std::string(testCase.param.name); });

TEST_F(AtomicWriteTest, LinkToAFileInsideTheDataFolderIsWrittenThroughAndStaysALink) {
    const SavedFile& file = kSavedFiles[0];
    const QString path = make(file, std::nullopt);
    const QString shared = linkFolderOf(file) + QStringLiteral("/shared");
    ASSERT_TRUE(QDir().mkpath(shared));
    writeBytes(shared + QStringLiteral("/config.txt"), kOldBytes);
    // From kit1 this leads to Data/UniGDB/shared/config.txt, which is inside the folder links may
    // lead to.
    ASSERT_TRUE(link(QStringLiteral("../shared/config.txt"), path));

    EXPECT_EQ(save(file, kNewBytes), std::nullopt);

    EXPECT_EQ(fileBytes(shared + QStringLiteral("/config.txt")), kNewBytes);
    // symLinkTarget() gives the full path even for a relative link, hence the comparison with the
    // absolute one.
    EXPECT_EQ(QFileInfo(path).symLinkTarget(), shared + QStringLiteral("/config.txt"));
    EXPECT_EQ(entries(folderOf(file)), QStringList{QStringLiteral("config.txt")});
    // Both folders are listed because a temporary could have been left beside the link or beside
    // its target.
    EXPECT_EQ(entries(shared), QStringList{QStringLiteral("config.txt")});
}

// A small tmpfs mounted over the file's folder, where this system permits mounting.
class SmallFileSystem : public AtomicWriteTest, public ::testing::WithParamInterface<SavedFile> {
protected:
    // Runs before the temporary folder is deleted, which a file system still mounted in it would
    // prevent. Detaching works even while something there is in use.
    void TearDown() override {
        if (!mounted_.isEmpty()) {
            ::umount2(QFile::encodeName(mounted_).constData(), MNT_DETACH);
        }
    }
    // Mounts a 64 KiB tmpfs as the file's folder and puts the old file in it; false where
    // mounting is not permitted.
    bool mountWithOldFile(const SavedFile& file) {
        // The folder has to exist to be mounted on. The old file is written only afterwards,
        // because a mount hides what the folder held before.
        make(file, std::nullopt);
        const QByteArray folder = QFile::encodeName(folderOf(file));
        if (::mount("tmpfs", folder.constData(), "tmpfs", 0, "size=64k") != 0) {
            // Kept at once, since later calls may change errno before the test prints the reason.
            reason_ = std::strerror(errno);
            return false;
        }
        // Set only after the mount has succeeded, so TearDown never tries to unmount a plain
        // folder.
        mounted_ = folderOf(file);
        writeBytes(pathOf(file), kOldBytes);
        return true;
    }

    QString mounted_;
    std::string reason_;
};

TEST_P(SmallFileSystem, FullDiskKeepsTheOldFileAndSaysTheDiskIsFull) {
    const SavedFile& file = GetParam();
    if (!mountWithOldFile(file)) {
        GTEST_SKIP() << "mounting a tmpfs is not permitted here: " << reason_;
    }
    // Filled to the last byte, as the disk of a user who saves would be.
    const QString filler = folderOf(file) + QStringLiteral("/filler");
    {
        QFile fill(filler);
        // Without buffering each write reaches the file system at once, so a full disk shows in
        // that write's result and not at some later flush.
        ASSERT_TRUE(fill.open(QIODevice::WriteOnly | QIODevice::Unbuffered));
        const QByteArray block(4096, 'f');
        // Goes on until a block is written in part or not at all. 64 KiB is 16 blocks of 4096
        // bytes, less what the old file takes, so the loop ends quickly. The single byte after it
        // proves that no room is left.
        while (fill.write(block) == block.size()) {
        }
        ASSERT_LE(fill.write("f", 1), 0);
    }
    // The listing holds the old file and the filler, so a temporary left by the failed save would
    // show as a third entry.
    const QStringList before = entries(folderOf(file));

    EXPECT_EQ(
        save(file, kNewBytes),
        failureOf(pathOf(file), QStringLiteral("the disk is full (No space left on device)")));
    EXPECT_EQ(fileBytes(pathOf(file)), kOldBytes);
    EXPECT_EQ(entries(folderOf(file)), before);

    ASSERT_TRUE(QFile::remove(filler));
    EXPECT_EQ(save(file, kNewBytes), std::nullopt) << "once there is room again";
    EXPECT_EQ(fileBytes(pathOf(file)), kNewBytes);
}

TEST_P(SmallFileSystem, ReadOnlyFileSystemKeepsTheOldFile) {
    const SavedFile& file = GetParam();
    if (!mountWithOldFile(file)) {
        GTEST_SKIP() << "mounting a tmpfs is not permitted here: " << reason_;
    }
    // The old file is already in place, as nothing can be written after this. A remount changes
    // only the flags of what is mounted, so the source and the type may be null.
    ASSERT_EQ(::mount(nullptr, QFile::encodeName(mounted_).constData(), nullptr,
                      MS_REMOUNT | MS_RDONLY, nullptr),
              0)
        << std::strerror(errno);

    // Creating the temporary is already impossible here, whereas on the full disk the old file
    // could still have been opened and cut short; the old bytes have to survive both.
    EXPECT_EQ(save(file, kNewBytes),
              failureOf(pathOf(file), QStringLiteral("Read-only file system")));
    EXPECT_EQ(fileBytes(pathOf(file)), kOldBytes);
    EXPECT_EQ(entries(folderOf(file)), QStringList{QLatin1String(file.fileName)});
}

INSTANTIATE_TEST_SUITE_P(Files, SmallFileSystem, ::testing::ValuesIn(kSavedFiles),
                         [](const auto& testCase) { return std::string(testCase.param.name); });

} // namespace
} // namespace vestora
