// Loading a kit: selecting a folder in the tree lists its files and, when it holds a kit
// file, reads it into the configuration text and sets the editors from that text.
#pragma once

#include <QObject>
#include <QString>

class QWidget;

namespace vestora {

class KitEditors;
struct TextStores;

class KitLoader : public QObject {
    Q_OBJECT
public:
    // Reports go to dialogParent, which owns the loader.
    KitLoader(TextStores& stores, KitEditors& editors, QWidget* dialogParent);

    // Sets For2 to the folder's file names (files only, as listed, no separator). When a
    // file named exactly config.txt is among them, its fields replace For1 (if it yields
    // any). Then every editor whose key For1 holds is set from it; the others, the colour
    // pickers and the check boxes stay as they are. A kit file that cannot be read is
    // reported, naming the file and the reason, and changes nothing else. A folder that
    // cannot be listed counts as a folder without a kit file. A folder whose kit file is
    // named in other letter case (CONFIG.TXT) is not loaded either: statusMessage names that
    // file and says that the editor reads only config.txt. Any other load clears the message.
    void load(const QString& folder);

signals:
    void statusMessage(const QString& text);

private:
    TextStores& stores_;
    KitEditors& editors_;
    QWidget* dialogParent_;
};

} // namespace vestora
