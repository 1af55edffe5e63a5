// Where the editor looks for its companion files and keeps setting.ini: beside a portable
// executable whose folder can be written, else in the user's configuration folder.
#include "app/programfolders.h"

#include "tests/qtsupport.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#ifndef _WIN32
#include <unistd.h>
#endif

namespace vestora {
namespace {

const QString kInstalledData = QStringLiteral("../share/vestora");
#ifndef _WIN32
constexpr uid_t kNobody = 65534;
#endif

class ProgramFoldersTest : public ::testing::Test {
protected:
    // A fatal failure here makes GoogleTest skip the test body, so no test runs without its root
    // folder.
    void SetUp() override { ASSERT_TRUE(root_.isValid()); }

    // Only builds the path and creates nothing; it is cleaned so that it can be compared as text
    // with the returned folders.
    [[nodiscard]] QString path(const QString& relative) const {
        return QDir::cleanPath(root_.filePath(relative));
    }
    // EXPECT_TRUE, because the ASSERT macros return without a value and do not compile in a
    // function that returns one.
    QString makeFolder(const QString& relative) const {
        EXPECT_TRUE(QDir(root_.path()).mkpath(relative));
        return path(relative);
    }

    QTemporaryDir root_;
};

TEST_F(ProgramFoldersTest, PortableFolderThatCanBeWrittenKeepsEverythingTogether) {
    const QString executable = makeFolder(QStringLiteral("Vestora"));
    makeFolder(QStringLiteral("Vestora/Temp"));
    // Named but not created, so the last check shows that choosing the executable's folder does
    // not make this one as well.
    const QString config = path(QStringLiteral("home/.config/Vestora"));

    const ProgramFolders folders = programFolders(executable, config, kInstalledData);
    EXPECT_EQ(folders.base, executable);
    EXPECT_EQ(folders.settings, executable);
    EXPECT_FALSE(QFileInfo::exists(config));
}

// As on Windows when the zip was unpacked under Program Files.
TEST_F(ProgramFoldersTest, PortableFolderThatCannotBeWrittenKeepsSettingsInTheUsersFolder) {
    const QString executable = makeFolder(QStringLiteral("Vestora"));
    makeFolder(QStringLiteral("Vestora/Temp"));
    const QString config = path(QStringLiteral("home/.config/Vestora"));

    // The function passed below refuses every folder, so the outcome does not depend on the rights
    // of the user who runs the tests. The list shows that only the executable's folder is asked
    // about, and just once.
    QStringList asked;
    const ProgramFolders folders =
        programFolders(executable, config, kInstalledData, [&asked](const QString& folder) {
            asked << folder;
            return false;
        });
    EXPECT_EQ(asked, QStringList{executable});
    EXPECT_EQ(folders.base, executable);
    EXPECT_EQ(folders.settings, config);
    EXPECT_TRUE(QFileInfo(config).isDir());
}

// The executable's folder may be writable (by root, say), yet it is no place for settings.
TEST_F(ProgramFoldersTest, InstalledEditorReadsSharedDataAndKeepsSettingsInTheUsersFolder) {
    const QString executable = makeFolder(QStringLiteral("usr/bin"));
    makeFolder(QStringLiteral("usr/share/vestora/Temp"));
    const QString config = path(QStringLiteral("home/.config/Vestora"));

    const ProgramFolders folders = programFolders(executable, config, kInstalledData);
    EXPECT_EQ(folders.base, path(QStringLiteral("usr/share/vestora")));
    EXPECT_EQ(folders.settings, config);
    EXPECT_TRUE(QFileInfo(config).isDir());
}

#ifndef _WIN32 // The user is switched with setuid, which Windows has not.
// A portable folder made read-only after a data folder was recorded, started by an ordinary
// user (root writes anywhere): the setting.ini beside the executable is copied to the user's
// folder, which is read and written from then on; a later copy there is never overwritten.
TEST_F(ProgramFoldersTest, ReadOnlyPortableFolderSeedsTheUsersSettingsFromTheOneBesideIt) {
    const QString executable = makeFolder(QStringLiteral("Vestora"));
    makeFolder(QStringLiteral("Vestora/Temp"));
    const QByteArray recorded = "\r\n'/games/Kits GDB/'\r\n";
    {
        QFile installed(executable + QStringLiteral("/setting.ini"));
        ASSERT_TRUE(installed.open(QIODevice::WriteOnly));
        ASSERT_EQ(installed.write(recorded), recorded.size());
    }
    const QString home = makeFolder(QStringLiteral("home"));
    for (const QString& folder : {root_.path(), executable}) {
        ASSERT_TRUE(QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner |
                                                      QFile::ExeOwner | QFile::ReadOther |
                                                      QFile::ExeOther));
    }
    ASSERT_EQ(::chown(QFile::encodeName(home).constData(), kNobody, kNobody), 0);
    const QString config = home + QStringLiteral("/.config/Vestora");
    const QString userCopy = config + QStringLiteral("/setting.ini");
    const auto startAsNobody = [&] {
        EXPECT_EXIT(
            {
                if (::setgid(kNobody) != 0 || ::setuid(kNobody) != 0) {
                    std::_Exit(2);
                }
                const ProgramFolders folders = programFolders(executable, config, kInstalledData);
                std::_Exit(folders.base == executable && folders.settings == config ? 0 : 1);
            },
            ::testing::ExitedWithCode(0), "");
    };

    startAsNobody();
    EXPECT_EQ(test::fileBytes(userCopy), recorded);

    const QByteArray chosenLater = "\r\n'/games/Other GDB/'\r\n";
    {
        QFile later(userCopy);
        ASSERT_TRUE(later.open(QIODevice::WriteOnly));
        ASSERT_EQ(later.write(chosenLater), chosenLater.size());
    }
    startAsNobody();
    EXPECT_EQ(test::fileBytes(userCopy), chosenLater);
}
#endif

TEST_F(ProgramFoldersTest, WritingIsTriedAndLeavesNothingBehind) {
    const QString folder = makeFolder(QStringLiteral("writable"));
    EXPECT_TRUE(canWriteIn(folder));
    // Hidden entries count too, so a leftover file with a leading dot would fail this.
    EXPECT_TRUE(QDir(folder).isEmpty(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot));

    EXPECT_FALSE(canWriteIn(path(QStringLiteral("gone"))));
    // A path that exists but is a file must be refused like a missing one.
    QFile file(path(QStringLiteral("a file")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    EXPECT_FALSE(canWriteIn(file.fileName()));
}

} // namespace
} // namespace vestora
