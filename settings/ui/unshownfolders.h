// The folder tree lists folders through Qt, which leaves out every name that is not valid
// UTF-8 (folders unpacked from archives made under another code page). This tells the user
// about them each time the tree lists a folder that holds some, instead of hiding kits
// without a word.
#pragma once

#include "shell/jobs/jobs.h"

#include <QObject>
#include <QString>
#include <QStringList>

namespace vestora {

class FolderTree;

class UnshownFolders : public QObject {
    Q_OBJECT
public:
    // Watches what tree lists.
    explicit UnshownFolders(FolderTree& tree);

signals:
    // "<folder> holds 2 folders whose names are not valid UTF-8, ...": raised once for each
    // listing of folder that finds such names.
    void found(const QString& message);

private:
    void listed(const QString& folder);

    Jobs<QStringList> listings_{this, slowWorkPool(), JobResults::All};
};

// The names, shown with replacement characters, of the folders in folder whose names are not
// valid UTF-8; none on Windows, where names are always whole. Lists the folder on the calling
// thread.
[[nodiscard]] QStringList unshownFolderNames(const QString& folder);

// What the status line says of them.
[[nodiscard]] QString unshownFoldersMessage(const QString& folder, const QStringList& names);

} // namespace vestora
