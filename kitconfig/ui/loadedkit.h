// The kit the editors show: the folder they were last loaded from, which is where "Save
// Changed" writes, and whether they changed since that load or the last save. The status
// line says each of these, naming the kit folder as seen from the data folder.
#pragma once

#include "kitconfig/kitvalues.h"

#include <QObject>
#include <QString>

namespace vestora {

class KitEditors;
class StatusLine;

class LoadedKit : public QObject {
    Q_OBJECT
public:
    // A child of parent; editors and status live at least as long.
    LoadedKit(KitEditors& editors, StatusLine& status, QObject* parent);

    // The loaded kit folder, empty while none is loaded.
    [[nodiscard]] const QString& folder() const { return folder_; }
    // The data folder the loaded kit lies in.
    [[nodiscard]] const QString& dataFolder() const { return dataFolder_; }
    // folder, relative to the data folder when it lies in it, with native separators.
    [[nodiscard]] QString shownName(const QString& folder) const;
    // Whether the editors differ from what they showed after the last load or save.
    [[nodiscard]] bool isModified() const { return modified_; }

    // Another data folder: no kit is loaded until the user selects one in it.
    void setDataFolder(const QString& dataFolder);
    // The editors were just loaded from folder; summary says what the load did.
    void loaded(const QString& folder, const QString& summary);
    // folder's kit file could not be read: the editors and the loaded kit stay as they were.
    void loadFailed(const QString& folder);
    // The editors were just written into the loaded kit: what the last load said of the
    // fields (their marks) no longer holds.
    void saved();
    // Says so when the loaded kit folder is no longer there (renamed, moved or deleted).
    // It stays the loaded kit: Save refuses to make it again, but writes once it is back.
    void checkFolder();

private:
    void editorsEdited();
    void remember(const QString& message);
    void show();

    KitEditors& editors_;
    StatusLine& status_;
    QString dataFolder_;
    QString folder_;
    EditorTexts lastKept_{};
    QString message_;
    bool modified_ = false;
};

} // namespace vestora
