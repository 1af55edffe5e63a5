#include "settings/ui/datafolder.h"

#include "settings/settingstext.h"
#include "settings/ui/foldertree.h"
#include "shell/files/atomicwrite.h"
#include "shell/files/eightbit.h"
#include "shell/files/wholefile.h"
#include "shell/widgets/statusline.h"
#include "shell/words/errorreporter.h"
#include "shell/words/failuretext.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QWidget>

namespace vestora {
namespace {

// Why chosen is refused, and where its data folder may be: a folder it lies in, or one it
// holds, whose name ends as a data folder's does (a kit or team folder chosen by mistake, or
// the game's folder).
QString notADataFolder(const QString& chosen) {
    QString message = QCoreApplication::translate(
                          "vestora::DataFolder",
                          "%1 was not opened: a data folder's name ends in GDB or gdb (for example "
                          "D:\\Games\\Data\\GDB), and this folder's does not.")
                          .arg(QDir::toNativeSeparators(chosen));
    const auto accepted = [](const QString& path) {
        return isAcceptedDataFolder(toEightBit(QDir::toNativeSeparators(path)));
    };
    QString near;
    for (QDir up(chosen); up.cdUp();) {
        if (accepted(up.path())) {
            near = up.path();
            break;
        }
    }
    if (near.isEmpty()) {
        for (const QString& name : QDir(chosen).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
            if (accepted(name)) {
                near = QDir(chosen).filePath(name);
                break;
            }
        }
    }
    if (!near.isEmpty()) {
        message += QCoreApplication::translate("vestora::DataFolder", " Did you mean %1?")
                       .arg(QDir::toNativeSeparators(near));
    }
    return message;
}

} // namespace

QString browseFolderWithQt(QWidget* parent, const QString& title, const QString& startFolder) {
    return QFileDialog::getExistingDirectory(parent, title, startFolder);
}

DataFolder::DataFolder(FolderTree& tree, StatusLine& status, QString baseFolder,
                       QWidget* dialogParent, FolderBrowser browser, ErrorReporter report)
    : QObject(dialogParent), tree_(tree), status_(status), baseFolder_(std::move(baseFolder)),
      dialogParent_(dialogParent), browser_(std::move(browser)), reportError_(std::move(report)) {}

QString DataFolder::settingsFile() const {
    return baseFolder_ + QStringLiteral("setting.ini");
}

void DataFolder::restore() {
    const Result<std::string> bytes = readWholeFile(settingsFile(), kSettingsFileMaxBytes);
    if (!bytes) {
        // A missing file only means that no folder was chosen yet.
        if (const QFileInfo file(settingsFile()); file.exists() || file.isSymLink()) {
            status_.showMessage(
                tr("No data folder shown: could not read %1: %2")
                    .arg(QDir::toNativeSeparators(settingsFile()), failureReason(bytes.failure())));
        }
        return;
    }
    settingsText_ = settingsTextFromFile(*bytes);
    const std::optional<std::string> recorded = recordedDataFolder(settingsText_);
    if (!recorded) {
        return;
    }
    const QString folder = QDir::fromNativeSeparators(fromEightBit(*recorded));
    if (!QFileInfo(folder).isDir()) {
        missingFolder_ = folder;
        status_.showMessage(tr("Data folder not found: %1. Choose one with File > "
                               "Open GDB")
                                .arg(QDir::toNativeSeparators(folder)));
        return;
    }
    showTree(folder);
}

QString DataFolder::browserStart() const {
    if (!tree_.rootFolder().isEmpty()) {
        return tree_.rootFolder();
    }
    // Where a missing data folder was: its nearest folder that is still there, unless that
    // is only the root of the disk.
    for (QString folder = missingFolder_; !folder.isEmpty();) {
        QString parent = QFileInfo(folder).absolutePath();
        if (parent == folder || QDir(parent).isRoot()) {
            break;
        }
        if (QFileInfo(parent).isDir()) {
            return parent;
        }
        folder = std::move(parent);
    }
    // Otherwise a GDB folder of the user's own, if there is one; it is not made.
    return QDir::home().filePath(QStringLiteral("GDB"));
}

void DataFolder::choose() {
    const QString chosen = browser_(dialogParent_, tr("Open GDB"), browserStart());
    if (!chosen.isEmpty()) {
        accept(chosen);
    }
}

bool DataFolder::open(const QString& folder) {
    if (!QFileInfo(folder).isDir()) {
        reportError_(dialogParent_,
                     tr("%1 was not opened: it is no longer there (a drive unplugged, "
                        "a folder renamed or removed).")
                         .arg(QDir::toNativeSeparators(folder)));
        return false;
    }
    return accept(folder);
}

bool DataFolder::accept(const QString& chosen) {
    const std::string folder = toEightBit(QDir::toNativeSeparators(chosen));
    if (!isAcceptedDataFolder(folder)) {
        reportError_(dialogParent_, notADataFolder(chosen));
        return false;
    }
    // Recorded with a letter lost, the path would restore another folder or none at all.
    if (!survivesEightBit(QDir::toNativeSeparators(chosen))) {
        reportError_(
            dialogParent_,
            tr("%1 was not opened: %2 keeps the data folder in the "
               "system's 8-bit text, which cannot hold every letter of this "
               "path, so the next start would not find it. Rename or move "
               "the folder so that its path has only letters of the "
               "system's language.")
                .arg(QDir::toNativeSeparators(chosen), QDir::toNativeSeparators(settingsFile())));
        return false;
    }
    // A browser may hand back a typed path that names nothing; recorded, it would greet
    // every later start with a data folder that is gone.
    if (!QFileInfo(chosen).isDir()) {
        reportError_(dialogParent_, tr("%1 was not opened: there is no folder there.")
                                        .arg(QDir::toNativeSeparators(chosen)));
        return false;
    }
    showTree(QDir::fromNativeSeparators(chosen));
    settingsText_ = withDataFolder(settingsText_, folder, QDir::separator().toLatin1());
    writeSettingsFile();
    return true;
}

void DataFolder::showTree(const QString& folder) {
    tree_.setRootFolder(folder);
    tree_.show();
}

void DataFolder::writeSettingsFile() {
    // Whole or not at all: an emptied file would forget the data folder at the next start.
    const Result<FileSaved> saved =
        saveFileAtomically(settingsFile(), settingsFileBytes(settingsText_), baseFolder_);
    if (!saved) {
        reportError_(dialogParent_, saveFailureText(settingsFile(), saved.failure()));
    } else if (!saved->notice.isEmpty()) {
        status_.showMessage(saved->notice);
    }
}

} // namespace vestora
