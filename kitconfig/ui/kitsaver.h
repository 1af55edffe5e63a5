// Saving a kit: "Save Changed" fills the save template with the editors' values and
// writes the result over the selected kit folder's config.txt.
#pragma once

#include <QObject>
#include <QString>

class QWidget;

namespace vestora {

class FolderTree;
class KitEditors;
struct TextStores;

class KitSaver : public QObject {
    Q_OBJECT
public:
    // templateFolder holds the save template; reports go to dialogParent, which owns the saver.
    KitSaver(TextStores& stores, const KitEditors& editors, const FolderTree& tree,
             QString templateFolder, QWidget* dialogParent);

    // Reads the save template (config.txt in the template folder) into Fil1, fills it and
    // writes it with a final CR LF to config.txt in the folder selected in the tree, through
    // writeFileAtomically: whole or not at all, over a regular file or a link to one inside
    // the tree's root folder. The template is read and filled before the kit file is touched.
    // Every failure (no folder selected, template missing, unreadable or empty, kit file or
    // folder not writable, disk full, something other than a file in its place) is reported,
    // naming the file and the reason, and leaves the kit file as it was. A kit folder whose
    // kit file is named in other letter case (CONFIG.TXT) is refused the same way: on Windows
    // config.txt would overwrite that file, elsewhere it would sit beside it.
    void save();

private:
    TextStores& stores_;
    const KitEditors& editors_;
    const FolderTree& tree_;
    QString templateFolder_;
    QWidget* dialogParent_;
};

} // namespace vestora
