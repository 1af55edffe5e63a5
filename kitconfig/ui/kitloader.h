// Loading a kit: selecting a folder in the tree lists its files and, when it holds a kit
// file, reads it and gives the kit document what it found.
#pragma once

#include "shell/jobs/jobs.h"
#include "shell/words/errorreporter.h"

#include <QObject>
#include <QString>
#include <QStringList>

#include <string>

class QWidget;

namespace vestora {

class KitDocument;

class KitLoader : public QObject {
    Q_OBJECT
public:
    // Reports go through report to dialogParent, which owns the loader.
    KitLoader(KitDocument& document, QWidget* dialogParent, ErrorReporter report);
    // A load under way is dropped; nothing waits for it.
    ~KitLoader() override;

    // Lists and reads the folder beside the window, so that a folder of a hundred
    // thousand files or a slow disk never stops the window, then, back on the window's
    // thread, gives the document what it found:
    // - a folder holding a file named exactly config.txt is a kit: every field whose key the
    //   file holds is set from it, the others keep their values, and each field's outcome
    //   and note say what the load made of it. A file that yields no field counts as none.
    // - a folder without config.txt that holds folders is a team folder: no field changes.
    // - any other folder, or one whose config.txt yields no field, is a new kit: the fields
    //   are set from the last kit file read, as those of a kit file missing keys are.
    // A kit file that cannot be read (a pipe, device or folder in its place, one larger than
    // kKitFileMaxBytes, a read error) is reported, naming the file and the reason, and the
    // document keeps its kit. A folder whose kit file is named in other letter case
    // (CONFIG.TXT) loads as a kit whose summary names that file. Only the folder selected
    // last is applied: listed gives its file names, so that what shows the kit's pictures
    // needs no listing of its own, and loaded follows.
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

    KitDocument& document_;
    QWidget* dialogParent_;
    ErrorReporter reportError_;
    // The configuration text of the last kit file that yielded fields (For1): what a folder
    // without a kit file takes its values from.
    std::string lastConfiguration_;
    bool loading_ = false;
    Jobs<FolderRead> reads_{this, slowWorkPool(), JobResults::LatestOnly};
};

} // namespace vestora
