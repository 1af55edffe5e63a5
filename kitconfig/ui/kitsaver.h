// Saving a kit: "Save Changed" fills the save template with the kit document's values and
// writes the result over the kit folder's config.txt.
#pragma once

#include "shell/words/errorreporter.h"

#include <QObject>
#include <QString>

class QWidget;

namespace vestora {

class KitDocument;

class KitSaver : public QObject {
    Q_OBJECT
public:
    // templateFolder holds the save template; reports (through report) and questions go to
    // dialogParent,
    // which owns the saver.
    KitSaver(KitDocument& document, QString templateFolder, QWidget* dialogParent,
             ErrorReporter report);

    // Reads the save template (config.txt in the template folder), fills it with the fields
    // the document says a save writes and writes it with a final CR LF to config.txt in the
    // kit folder, followed by the old kit file's lines that are no setting of the written
    // keys, through saveFileAtomically: whole or not at all, over a regular file or a link
    // to one inside the data folder; the document is then told which fields went in. A new
    // kit (no config.txt, or one that yields no field) is written with all 25 values once
    // the user agrees. The template is read and filled before the kit file is touched.
    // Every failure (no kit selected, a team folder selected, its folder gone, template
    // missing, unreadable or empty, old kit file unreadable, the result larger than a kit
    // file may be, kit file or folder not writable, disk full, something other than a file
    // in its place) is reported, naming the file and the reason, and leaves the kit file as
    // it was; a vanished kit folder is not made again. A kit folder whose kit file is named
    // in other letter case (CONFIG.TXT) is refused the same way: on Windows config.txt would
    // overwrite that file, elsewhere it would sit beside it. So is a kit folder that is no
    // longer the one loaded (replaced, or reached through a link since). A kit file changed,
    // made or deleted on disk since the load, or a folder that cannot be listed, is written
    // only when the user says to overwrite it; Reload asks for the kit to be loaded again.
    // Returns whether it saved.
    bool save();

signals:
    // The user chose to see the kit file as another program left it, dropping the changes.
    void reloadRequested(const QString& folder);

private:
    KitDocument& document_;
    QString templateFolder_;
    QWidget* dialogParent_;
    ErrorReporter reportError_;
};

} // namespace vestora
