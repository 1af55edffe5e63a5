// The report window's table: one row per finding of the data folder check, appended in
// batches as the check streams them, and written out as CSV.
#pragma once

#include "check/datafoldercheck.h"

#include <QAbstractTableModel>
#include <QByteArray>
#include <QList>
#include <QSortFilterProxyModel>
#include <QString>

#include <array>
#include <optional>

namespace vestora {

struct FindingRow {
    // The kit folder relative to the data folder, "/" between names; empty for the data
    // folder itself.
    QString folder;
    int line = 0; // 0: the finding is of no one line
    FindingKind kind = FindingKind::NoKitFile;
    QString key;
    QString fileText;
    QString shown;
    QString detail;
    // False when the folder's name is not valid UTF-8: shown with replacement characters, it
    // names no folder the editor can open.
    bool folderOpenable = true;
};

// The rows of one kit folder's findings, with the core's 8-bit texts made Qt text.
QList<FindingRow> findingRows(const KitFolderFindings& kit);

// The kind as the table shows it: "Missing key", "Key given twice".
QString findingKindTitle(FindingKind kind);

// The kind's level as the table shows it: "Problem", "Note".
QString findingLevelTitle(FindingKind kind);

class FindingsModel : public QAbstractTableModel {
    Q_OBJECT
public:
    // The columns, the same as vestora-check's CSV.
    enum Column { Folder, Line, Level, Kind, Key, FileText, Shown, Detail, ColumnCount };

    explicit FindingsModel(QObject* parent = nullptr);

    void append(const QList<FindingRow>& rows);
    void clear();
    [[nodiscard]] const FindingRow& row(int index) const { return rows_.at(index); }

    // Rows of kind, and of the kinds of level.
    [[nodiscard]] qsizetype countOf(FindingKind kind) const {
        return countOfKind_[static_cast<std::size_t>(kind)];
    }
    [[nodiscard]] qsizetype countAt(FindingLevel level) const;

    [[nodiscard]] int rowCount(const QModelIndex& parent = {}) const override;
    [[nodiscard]] int columnCount(const QModelIndex& parent = {}) const override;
    [[nodiscard]] QVariant data(const QModelIndex& index, int role) const override;
    [[nodiscard]] QVariant headerData(int section, Qt::Orientation orientation,
                                      int role) const override;

private:
    QList<FindingRow> rows_;
    std::array<qsizetype, kFindingKindCount> countOfKind_{};
};

// The table as shown: the problems (and the notes, when asked for), of one kind or all,
// holding a text (in any column, in any case), sorted by a column. It reads the rows
// themselves rather than their cells' display texts, so that filtering and sorting tens of
// thousands of rows takes a moment, not seconds. Notes are left out until asked for.
class FindingsFilter : public QSortFilterProxyModel {
    Q_OBJECT
public:
    explicit FindingsFilter(FindingsModel& model, QObject* parent = nullptr);

    void setText(const QString& text);
    void setShowNotes(bool show);
    [[nodiscard]] bool showsNotes() const { return showNotes_; }
    // Only rows of kind; nothing for every kind.
    void setKind(std::optional<FindingKind> kind);

protected:
    [[nodiscard]] bool filterAcceptsRow(int sourceRow,
                                        const QModelIndex& sourceParent) const override;
    [[nodiscard]] bool lessThan(const QModelIndex& left, const QModelIndex& right) const override;

private:
    FindingsModel& model_;
    QString text_;
    bool textIsNumber_ = false;
    bool showNotes_ = false;
    std::optional<FindingKind> kind_;
};

// The rows of model (any model with FindingsModel's columns, such as a sorted and filtered
// view of it) as CSV: a header line, then one line per row; fields quoted where they hold
// a comma, a quote or a line break; UTF-8 with a byte-order mark and CR LF line ends, so that
// a spreadsheet on Windows opens it with the names as written.
QByteArray findingsCsv(const QAbstractItemModel& model);

} // namespace vestora
