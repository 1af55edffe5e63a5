// The kit the editor holds: its folder, its 25 values as the file format's 8-bit bytes, what
// the load found of each, what the user changed since, and the history of those changes.
// The loader and the saver talk only to it; the field panel, the marks, the swatches, the
// preview and the status line are views of it.
#pragma once

#include "fields/colourtext.h"
#include "files/filesystem.h"
#include "kitconfig/kitvalues.h"
#include "kitconfig/loadreport.h"

#include <QObject>
#include <QString>
#include <QUndoStack>

#include <vector>

namespace vestora {

class KitDocument : public QObject {
    Q_OBJECT
public:
    // What the selected folder is to the editor.
    enum class Kind {
        None,       // nothing selected since the data folder was opened
        Kit,        // a kit folder with its config.txt
        NewKit,     // a kit folder without config.txt and without folders of its own
        TeamFolder, // a folder without config.txt that holds folders: a team, a league
    };

    // How a change reaches a field: typed into a colour box, one character at a time, or
    // chosen whole (a list entry, a picked colour).
    enum class Edit { Typed, Chosen };

    // What a load read of each field.
    struct FieldsRead {
        EditorTexts values;
        std::array<FieldOutcome, kKitFieldCount> outcomes{};
        std::array<std::string, kKitFieldCount> notes; // fieldNote of each
        FieldSet inFile; // fields the file has a line for, read or not
    };

    // The kit as it stood on disk when it was loaded or last saved: which folder it was, and
    // its kit file's bytes (none while it had none).
    struct OnDisk {
        std::optional<FolderIdentity> folder;
        std::optional<std::string> kitFile;
    };

    explicit KitDocument(QObject* parent = nullptr);

    // The selected folder, empty while none is; where Save writes when it is a kit.
    [[nodiscard]] const QString& folder() const { return folder_; }
    [[nodiscard]] Kind kind() const { return kind_; }
    [[nodiscard]] const QString& dataFolder() const { return dataFolder_; }
    // folder, relative to the data folder when it lies in it, with native separators.
    [[nodiscard]] QString shownName(const QString& folder) const;
    [[nodiscard]] QString shownName() const { return shownName(folder_); }

    [[nodiscard]] const EditorTexts& values() const { return values_; }
    [[nodiscard]] const std::string& value(std::size_t field) const { return values_[field]; }
    // The colour a colour field's text names, or none; read once as the text changes.
    [[nodiscard]] const std::optional<Rgb>& colour(std::size_t field) const {
        return colours_[field];
    }
    // Why the field does not show the file's value as it stands, and what a save does with
    // it; empty for a field read whole or changed by the user since the load. 8-bit text.
    [[nodiscard]] std::string note(std::size_t field) const;
    // The fields a save writes from the editor (see fieldsSaveWrites below).
    [[nodiscard]] FieldSet fieldsSaveWrites() const;
    // The fields the user changed since the load, saved or not: what Apply to Kits offers.
    [[nodiscard]] const FieldSet& editedSinceLoad() const { return editedSinceLoad_; }
    // Whether the user changed the kit since its load or its last save.
    [[nodiscard]] bool isModified() const;
    // The line the status strip shows.
    [[nodiscard]] const QString& status() const { return status_; }
    [[nodiscard]] const OnDisk& onDisk() const { return onDisk_; }

    [[nodiscard]] QUndoStack& history() { return history_; }

    // Changes a field as the user asked, as one step that can be undone. Typing into one
    // colour box stays one step until endTyping().
    void edit(std::size_t field, const std::string& text, Edit how);
    void endTyping() { ++typingRun_; }
    // Sets fields as one step (a paste); what pastes says in the status strip.
    void editMany(const EditorTexts& texts, const FieldSet& fields, const QString& text);

    // Another data folder: nothing is selected in it yet.
    void setDataFolder(const QString& dataFolder);
    // The fields just read for folder (a new kit's are all NotFound; a team folder's are
    // the values shown, unchanged). Starts a fresh history.
    void loaded(const QString& folder, Kind kind, const FieldsRead& read, OnDisk onDisk,
                const QString& summary);
    // folder was selected but could not be read: the kit stays as it was.
    void loadFailed(const QString& folder);
    // The fields in written went into the kit's file, which now holds kitFile; the others
    // kept the file's lines.
    void saved(const FieldSet& written, std::string kitFile);
    // Says so when the kit folder is no longer there (renamed, moved or deleted). It stays
    // the kit: Save refuses to make it again, but writes once it is back.
    void checkFolder();
    // Adds message to the status strip until the next change, load or save.
    void say(const QString& message);

signals:
    void valueChanged(std::size_t field);
    // Some field's note changed (a load, a save, a first change after either).
    void notesChanged();
    void statusChanged(const QString& status);
    // folder could not be loaded; the tree should show the kit still held.
    void loadRefused(const QString& folder);

private:
    friend class KitEditCommand;
    struct Change {
        std::size_t field;
        std::string before;
        std::string after;
        bool changedBefore;
    };
    void apply(const std::vector<Change>& changes, bool undo);
    void setValue(std::size_t field, const std::string& text);
    void remember(const QString& message);
    void showStatus();

    QString dataFolder_;
    QString folder_;
    Kind kind_ = Kind::None;
    EditorTexts values_{};
    std::array<std::optional<Rgb>, kKitFieldCount> colours_{};
    std::array<FieldOutcome, kKitFieldCount> outcomes_{};
    std::array<std::string, kKitFieldCount> notes_{};
    FieldSet inFile_;
    OnDisk onDisk_;
    FieldSet changed_;
    FieldSet editedSinceLoad_;
    QString message_;
    QString said_;
    QString status_;
    QUndoStack history_;
    unsigned typingRun_ = 1;
    bool gone_ = false; // the kit folder went away after its load
};

} // namespace vestora
