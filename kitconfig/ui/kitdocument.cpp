/*
 * Holds the state of one kit being edited: its values, which fields were changed, the notes from
 * loading and the undo history. Edits become commands on the history, and pushing, undoing or
 * redoing one runs apply, which updates the fields and emits the signals. Loading replaces the
 * values directly and clears the history, while saving keeps the history and marks its present
 * point clean. The status text is rebuilt from the clean state, the last lasting message and a
 * passing notice.
 */
#include "kitconfig/ui/kitdocument.h"

#include "shell/files/eightbit.h"
#include "shell/words/fieldcaption.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QTime>
#include <QUndoCommand>

namespace vestora {

namespace {

// How a value is named in an undo step: what its list or box shows.
QString shownValue(const std::string& text) {
    // Without a word for it, an empty value would leave a gap beside the arrow in the step's text.
    return text.empty() ? QCoreApplication::translate("vestora::KitDocument", "(empty)")
                        : fromEightBit(text);
}

} // namespace

// One step of the history: some fields from their texts before to their texts after.
class KitEditCommand : public QUndoCommand {
public:
    KitEditCommand(KitDocument& document, std::vector<KitDocument::Change> changes,
                   unsigned typingRun, const QString& text)
        : QUndoCommand(text), document_(document), changes_(std::move(changes)),
          typingRun_(typingRun) {}

    void redo() override { document_.apply(changes_, false); }
    void undo() override { document_.apply(changes_, true); }

    // Keystrokes into one box merge while the box keeps the focus.
    [[nodiscard]] int id() const override { return typingRun_ == 0 ? -1 : 1; }
    // QUndoStack calls this only for equal ids other than -1, so both steps come from typing and
    // hold exactly one change. The newer step has already been applied; only its after text is
    // taken over, so one undo goes back to the text before the run. Typing 5, then 56, then 5
    // again over a 5 makes the step obsolete, and the stack drops it.
    bool mergeWith(const QUndoCommand* other) override {
        const auto* next = static_cast<const KitEditCommand*>(other);
        if (next->typingRun_ != typingRun_ || next->changes_[0].field != changes_[0].field) {
            return false;
        }
        changes_[0].after = next->changes_[0].after;
        setText(stepText(changes_[0]));
        setObsolete(changes_[0].after == changes_[0].before);
        return true;
    }

    // "Collar 33 → 10".
    static QString stepText(const KitDocument::Change& change) {
        //: An undo step: the field's caption, its value before and after.
        return QCoreApplication::translate("vestora::KitDocument", "%1 %2 \u2192 %3")
            .arg(fieldCaption(kKitFields[change.field]), shownValue(change.before),
                 shownValue(change.after));
    }

private:
    KitDocument& document_;
    std::vector<KitDocument::Change> changes_;
    unsigned typingRun_; // 0: a step that merges with none
};

// The stack updates its clean state only after a command has run, so the status shown from within
// apply can still rest on the old state. This signal shows it again once the state is right.
KitDocument::KitDocument(QObject* parent) : QObject(parent) {
    connect(&history_, &QUndoStack::cleanChanged, this, [this] { showStatus(); });
}

// With data folder /data, /data/kits/a is shown as kits/a. A folder outside gives a path starting
// with "..", or an absolute one on another Windows drive, and is shown in full.
QString KitDocument::shownName(const QString& folder) const {
    if (!dataFolder_.isEmpty()) {
        const QString relative = QDir(dataFolder_).relativeFilePath(folder);
        if (!relative.startsWith(QStringLiteral("..")) && !QDir::isAbsolutePath(relative)) {
            return QDir::toNativeSeparators(relative);
        }
    }
    return QDir::toNativeSeparators(folder);
}

// A changed field has no note, since the note is about the value as loaded; undoing the change
// brings it back.
std::string KitDocument::note(std::size_t field) const {
    if (notes_[field].empty() || changed_[field]) {
        return {};
    }
    if (kind_ != Kind::Kit) {
        return notes_[field];
    }
    return notes_[field] +
           toEightBit(inFile_[field] ? tr("; a save keeps the file's line as it is unless you "
                                          "change the value")
                                     : tr("; a save leaves it out unless you change the value"));
}

// Fields neither changed nor read whole are left out, and saved() reports them as kept.
FieldSet KitDocument::fieldsSaveWrites() const {
    FieldSet written = changed_;
    for (std::size_t i = 0; i < kKitFieldCount; ++i) {
        written[i] = written[i] || outcomes_[i] == FieldOutcome::ReadWhole;
    }
    return written;
}

bool KitDocument::isModified() const {
    return (kind_ == Kind::Kit || kind_ == Kind::NewKit) && !history_.isClean();
}

// Pushing runs redo at once, so the new value is in place when this returns. Run 0 keeps a step
// that was not typed from merging.
void KitDocument::edit(std::size_t field, const std::string& text, Edit how) {
    if (values_[field] == text) {
        return;
    }
    Change change{field, values_[field], text, changed_[field]};
    const QString stepText = KitEditCommand::stepText(change);
    history_.push(new KitEditCommand(*this, {std::move(change)},
                                     how == Edit::Typed ? typingRun_ : 0, stepText));
}

void KitDocument::editMany(const EditorTexts& texts, const FieldSet& fields, const QString& text) {
    std::vector<Change> changes;
    for (std::size_t i = 0; i < kKitFieldCount; ++i) {
        // A field set to the value it shows is chosen all the same: a save writes it.
        if (fields[i] && (texts[i] != values_[i] || !changed_[i])) {
            changes.push_back({i, values_[i], texts[i], changed_[i]});
        }
    }
    if (!changes.empty()) {
        history_.push(new KitEditCommand(*this, std::move(changes), 0, text));
    }
}

void KitDocument::apply(const std::vector<Change>& changes, bool undo) {
    bool notesMoved = false;
    for (const Change& change : changes) {
        // Undo restores the flag from before the step, so a field already changed by an earlier
        // step stays marked.
        const bool changed = undo ? change.changedBefore : true;
        notesMoved =
            notesMoved || (changed_[change.field] != changed && !notes_[change.field].empty());
        changed_[change.field] = changed;
        editedSinceLoad_[change.field] = editedSinceLoad_[change.field] || !undo;
        setValue(change.field, undo ? change.before : change.after);
    }
    if (notesMoved) {
        emit notesChanged();
    }
    said_.clear();
    showStatus();
}

// The colour is updated before the signal, so a receiver finds it matching the new text.
void KitDocument::setValue(std::size_t field, const std::string& text) {
    if (values_[field] == text) {
        return;
    }
    values_[field] = text;
    if (!kKitFields[field].isList()) {
        colours_[field] = colourOfText(text);
    }
    emit valueChanged(field);
}

void KitDocument::setDataFolder(const QString& dataFolder) {
    dataFolder_ = dataFolder;
    folder_.clear();
    kind_ = Kind::None;
    onDisk_ = {};
    history_.clear();
    remember(tr("Data folder %1: select a kit folder in the tree")
                 .arg(QDir::toNativeSeparators(dataFolder)));
}

// Values are set without a command, so loading is not undoable and marks no field as changed.
// notesChanged waits until outcomes, notes and flags all belong to the new kit.
void KitDocument::loaded(const QString& folder, Kind kind, const FieldsRead& read, OnDisk onDisk,
                         const QString& summary) {
    folder_ = folder;
    kind_ = kind;
    onDisk_ = std::move(onDisk);
    history_.clear();
    for (std::size_t i = 0; i < kKitFieldCount; ++i) {
        setValue(i, read.values[i]);
    }
    outcomes_ = read.outcomes;
    notes_ = read.notes;
    inFile_ = read.inFile;
    changed_.reset();
    editedSinceLoad_.reset();
    emit notesChanged();
    remember(QStringLiteral("%1: %2").arg(shownName(folder), summary));
}

// Folder, values and history stay as they were. The message is set here and not through remember,
// which would mark unsaved changes as clean.
void KitDocument::loadFailed(const QString& folder) {
    const QString failed = shownName(folder);
    said_.clear();
    message_ = folder_.isEmpty()
                   ? tr("%1: could not be read; no kit is loaded").arg(failed)
                   : tr("%1: could not be read; the fields still show %2").arg(failed, shownName());
    showStatus();
    emit loadRefused(folder);
}

// Written fields become ReadWhole, so later saves still write them although their changed flags
// are reset here. The kind is set before notesChanged because note() words its answer by it.
void KitDocument::saved(const FieldSet& written, std::string kitFile) {
    onDisk_.kitFile = std::move(kitFile);
    for (std::size_t i = 0; i < kKitFieldCount; ++i) {
        if (written[i]) {
            outcomes_[i] = FieldOutcome::ReadWhole;
            notes_[i].clear();
        }
    }
    changed_.reset();
    kind_ = Kind::Kit;
    emit notesChanged();
    const std::size_t kept = kKitFieldCount - written.count();
    QString message =
        tr("Saved %1 at %2")
            .arg(shownName(), QTime::currentTime().toString(QStringLiteral("HH:mm:ss")));
    if (kept > 0) {
        message += tr("; %1 kept as in the file").arg(kept);
    }
    remember(message);
}

// A file standing in the folder's place also counts as gone. The history is not marked clean, so
// unsaved changes still show as such.
void KitDocument::checkFolder() {
    if (folder_.isEmpty() || QFileInfo(folder_).isDir()) {
        return;
    }
    gone_ = true;
    message_ = tr("%1 is gone (renamed, moved or deleted): select a kit folder").arg(shownName());
    showStatus();
}

void KitDocument::say(const QString& message) {
    said_ = message;
    showStatus();
}

// Starts a fresh baseline after a load, a save or a new data folder: the present point of the
// history counts as unmodified.
void KitDocument::remember(const QString& message) {
    gone_ = false;
    history_.setClean();
    message_ = message;
    said_.clear();
    showStatus();
}

// A notice is added after the main text, as in "kits/a: changed, not saved yet; pasted no setting;
// 2 lines ignored". The signal is emitted only when the whole text differs, so repeated calls cost
// receivers nothing.
void KitDocument::showStatus() {
    const bool modified = isModified();
    // A kit that is gone cannot be saved: that it is gone matters more than its changes.
    QString shown =
        modified && !gone_ ? tr("%1: changed, not saved yet").arg(shownName()) : message_;
    if (modified && gone_) {
        shown += tr("; its changes are not saved");
    }
    if (!said_.isEmpty()) {
        shown = shown.isEmpty() ? said_ : shown + QStringLiteral("; ") + said_;
    }
    if (shown != status_) {
        status_ = shown;
        emit statusChanged(status_);
    }
}

} // namespace vestora
