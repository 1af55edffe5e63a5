// Loading a kit: selecting a folder in the tree lists its files and, when it holds a kit
// file, reads it into the configuration text and sets the editors from that text.
#pragma once

#include "shell/detachedjobs.h"

#include <QObject>
#include <QString>
#include <QStringList>

#include <cstdint>

class QWidget;

namespace vestora {

class KitEditors;
class LoadedKit;
struct TextStores;

class KitLoader : public QObject {
    Q_OBJECT
public:
    // Reports go to dialogParent, which owns the loader.
    KitLoader(TextStores& stores, KitEditors& editors, LoadedKit& loadedKit, QWidget* dialogParent);

    // Lists and reads the folder on a thread of its own, so that a folder of a hundred
    // thousand files or a slow disk never stops the window, then, back on the window's
    // thread: sets For2 to the folder's file names (files only, as listed, no separator).
    // When a file named exactly config.txt is among them, its fields replace For1 (if it
    // yields any). Then every editor whose key For1 holds is set from it; the others, the
    // colour pickers and the check boxes stay as they are; each editor is marked with what
    // the load report says of its field, and folder becomes the loaded kit. A kit file that
    // cannot be read (a pipe, device or folder in its place, one larger than
    // kKitFileMaxBytes, a read error) is reported, naming the file and the reason, and
    // changes nothing else. A folder that cannot be listed counts as a folder without a kit
    // file. A folder whose kit file is named in other letter case (CONFIG.TXT) is not loaded
    // either: the loaded kit's summary names that file. Only the folder selected last is applied:
    // listed gives its file names, so that what shows the kit's pictures needs no listing of its
    // own, and loaded follows.
    void load(const QString& folder);

    // True from a load's start until the last selected folder has been applied.
    [[nodiscard]] bool isLoading() const { return loading_; }

signals:
    void loadingChanged(bool loading);
    void listed(const QString& folder, const QStringList& fileNames);
    void loaded();

private:
    struct FolderRead;
    static void readFolder(FolderRead& read);
    void apply(FolderRead read);

    TextStores& stores_;
    KitEditors& editors_;
    LoadedKit& loadedKit_;
    QWidget* dialogParent_;
    std::uint64_t latest_ = 0; // the number of the last load started
    bool loading_ = false;
    DetachedJobs reads_{this};
};

} // namespace vestora
