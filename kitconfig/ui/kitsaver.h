// Saving a kit: "Save Changed" fills the save template with the editors' values and
// writes the result over the loaded kit folder's config.txt.
#pragma once

#include <QObject>
#include <QString>

class QWidget;

namespace vestora {

class KitEditors;
class LoadedKit;
struct TextStores;

class KitSaver : public QObject {
    Q_OBJECT
public:
    // templateFolder holds the save template; reports go to dialogParent, which owns the saver.
    KitSaver(TextStores& stores, const KitEditors& editors, LoadedKit& loadedKit,
             QString templateFolder, QWidget* dialogParent);

    // Reads the save template (config.txt in the template folder) into Fil1, fills it and
    // writes it with a final CR LF to config.txt in the loaded kit folder, followed by the
    // old kit file's lines that are no setting of the 25 keys, through writeFileAtomically:
    // whole or not at all, over a regular file or a link to one inside the data folder; the
    // loaded kit is then told that it was saved. The template is read and filled before the
    // kit file is touched. Every failure (no kit loaded, its folder gone, template missing,
    // unreadable or empty, old kit file unreadable, kit file or folder not writable, disk
    // full, something other than a file in its place) is reported, naming the file and the
    // reason, and leaves the kit file as it was; a vanished kit folder is not made again. A
    // kit folder whose kit file is named in other letter case (CONFIG.TXT) is refused the
    // same way: on Windows config.txt would overwrite that file, elsewhere it would sit
    // beside it.
    void save();

private:
    TextStores& stores_;
    const KitEditors& editors_;
    LoadedKit& loadedKit_;
    QString templateFolder_;
    QWidget* dialogParent_;
};

} // namespace vestora
