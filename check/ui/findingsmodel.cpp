/*
 * Turns the findings of kit folders into table rows, holds them for a view, and narrows, orders
 * and exports them. findingRows converts one folder's findings to Qt text, and append adds such a
 * batch to the model while keeping a tally per kind. The filter reads the model's rows directly by
 * source row instead of asking for cell values, whereas the CSV export goes through the general
 * model interface, so it writes whatever order and selection the model it is given presents.
 * Display, sorting and export share the same cell texts, so a change to one of those texts reaches
 * all three.
 */
#include "check/ui/findingsmodel.h"

#include "check/csvfield.h"
#include "check/datafoldercheck.h"
#include "kitconfig/utf8.h"
#include "shell/files/eightbit.h"

#include <QCoreApplication>

#include <algorithm>
#include <array>

namespace vestora {
namespace {

// These stay English and are only marked here; headerData translates them when asked, because a
// static array may be set up before a translator is installed. Their order must follow the Column
// enum, which indexes them.
const char* const kHeaders[] = {QT_TRANSLATE_NOOP("vestora::FindingsModel", "Kit folder"),
                                QT_TRANSLATE_NOOP("vestora::FindingsModel", "Line"),
                                QT_TRANSLATE_NOOP("vestora::FindingsModel", "Level"),
                                QT_TRANSLATE_NOOP("vestora::FindingsModel", "Kind"),
                                QT_TRANSLATE_NOOP("vestora::FindingsModel", "Key"),
                                QT_TRANSLATE_NOOP("vestora::FindingsModel", "File text"),
                                QT_TRANSLATE_NOOP("vestora::FindingsModel", "Editor shows"),
                                QT_TRANSLATE_NOOP("vestora::FindingsModel", "Detail")};
static_assert(std::size(kHeaders) == FindingsModel::ColumnCount);

// Made once: a large table asks for them for every row it sorts, filters or paints.
const std::array<QString, kFindingKindCount>& kindTitles() {
    // Filled on the first call and kept, so the language in force at that call stays for the rest
    // of the run.
    static const std::array<QString, kFindingKindCount> titles = [] {
        std::array<QString, kFindingKindCount> made;
        for (std::size_t kind = 0; kind < kFindingKindCount; ++kind) {
            // The names are the core's literals, so they end in a zero.
            made[kind] = QCoreApplication::translate(
                "vestora::FindingKind", findingKindName(static_cast<FindingKind>(kind)).data());
            // Indexing the first character of an empty string is out of range, hence the check.
            if (!made[kind].isEmpty()) {
                made[kind][0] = made[kind][0].toUpper();
            }
        }
        return made;
    }();
    return titles;
}

QString cellText(const FindingRow& row, int column) {
    switch (column) {
    case FindingsModel::Folder:
        return row.folder;
    case FindingsModel::Line:
        return row.line > 0 ? QString::number(row.line) : QString();
    case FindingsModel::Level:
        return findingLevelTitle(row.kind);
    case FindingsModel::Kind:
        return findingKindTitle(row.kind);
    case FindingsModel::Key:
        return row.key;
    case FindingsModel::FileText:
        return row.fileText;
    case FindingsModel::Shown:
        return row.shown;
    case FindingsModel::Detail:
        return row.detail;
    default:
        return {};
    }
}

} // namespace

// The folder text is converted once and the rows share it through QString's implicit sharing. A
// kit without findings gives an empty list, which append ignores.
QList<FindingRow> findingRows(const KitFolderFindings& kit) {
    QList<FindingRow> rows;
    rows.reserve(static_cast<qsizetype>(kit.findings.size()));
    // UTF-8 on Windows as well, where the file name encoding of Qt is the 8-bit code page.
    const QString folder = QString::fromStdString(kit.folder);
    // Tested on the original bytes, since the converted text already has replacement characters
    // where they were invalid.
    const bool openable = isValidUtf8(kit.folder);
    for (const Finding& finding : kit.findings) {
        rows.append(FindingRow{folder, static_cast<int>(finding.line), finding.kind,
                               fromEightBit(finding.key), fromEightBit(finding.fileText),
                               fromEightBit(finding.shown), fromEightBit(finding.detail),
                               openable});
    }
    return rows;
}

QString findingKindTitle(FindingKind kind) {
    // The kind is used as an index without a check, so the enum's values must run from 0 to below
    // kFindingKindCount.
    return kindTitles()[static_cast<std::size_t>(kind)];
}

QString findingLevelTitle(FindingKind kind) {
    static const QString problem = QCoreApplication::translate("vestora::FindingsModel", "Problem");
    static const QString note = QCoreApplication::translate("vestora::FindingsModel", "Note");
    return findingLevel(kind) == FindingLevel::Problem ? problem : note;
}

FindingsModel::FindingsModel(QObject* parent) : QAbstractTableModel(parent) {}

void FindingsModel::append(const QList<FindingRow>& rows) {
    // An empty batch would announce a last row before the first, which beginInsertRows does not
    // allow.
    if (rows.isEmpty()) {
        return;
    }
    // Both ends are inclusive: with 10 rows held and 3 added, it announces rows 10 to 12. Views
    // must hear of this before rows_ changes.
    beginInsertRows({}, static_cast<int>(rows_.size()),
                    static_cast<int>(rows_.size() + rows.size() - 1));
    rows_.append(rows);
    // Counted before endInsertRows, so that whoever reacts to the insertion finds tallies that
    // match the rows.
    for (const FindingRow& added : rows) {
        ++countOfKind_[static_cast<std::size_t>(added.kind)];
    }
    endInsertRows();
}

void FindingsModel::clear() {
    beginResetModel();
    rows_.clear();
    countOfKind_.fill(0);
    endResetModel();
}

// Adds up the tallies by kind instead of walking the rows, so its cost does not grow with the
// table.
qsizetype FindingsModel::countAt(FindingLevel level) const {
    qsizetype count = 0;
    for (std::size_t kind = 0; kind < kFindingKindCount; ++kind) {
        if (findingLevel(static_cast<FindingKind>(kind)) == level) {
            count += countOfKind_[kind];
        }
    }
    return count;
}

int FindingsModel::rowCount(const QModelIndex& parent) const {
    // A valid parent is a cell, and cells have no children in a flat table.
    return parent.isValid() ? 0 : static_cast<int>(rows_.size());
}

int FindingsModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant FindingsModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= rows_.size()) {
        return {};
    }
    const FindingRow& finding = rows_.at(index.row());
    switch (role) {
    case Qt::DisplayRole:
        return cellText(finding, index.column());
    case Qt::ToolTipRole:
        // Over the level, why the kind has it; elsewhere the whole sentence, since the
        // columns cut long texts.
        if (index.column() == Level) {
            // The reason's characters are passed as a bare pointer, so they must end in a zero.
            return findingLevelTitle(finding.kind) + QStringLiteral(": ") +
                   QCoreApplication::translate("vestora::FindingKindReason",
                                               findingKindInfo(finding.kind).reason.data()) +
                   QLatin1Char('.');
        }
        return finding.detail;
    case Qt::TextAlignmentRole:
        if (index.column() == Line) {
            return QVariant::fromValue(Qt::AlignRight | Qt::AlignVCenter);
        }
        return {};
    default:
        return {};
    }
}

QVariant FindingsModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section < 0 ||
        section >= ColumnCount) {
        return {};
    }
    return QCoreApplication::translate("vestora::FindingsModel", kHeaders[section]);
}

FindingsFilter::FindingsFilter(FindingsModel& model, QObject* parent)
    : QSortFilterProxyModel(parent), model_(model) {
    // filterAcceptsRow and lessThan use source row numbers on model_, so the source must remain
    // this same model, and it must outlive the filter.
    setSourceModel(&model);
}

void FindingsFilter::setText(const QString& text) {
    if (text == text_) {
        return;
    }
    text_ = text;
    // all_of is true for an empty text, hence the separate check. "12" counts as a number, "12a"
    // and "-1" do not.
    textIsNumber_ = !text.isEmpty() && std::all_of(text.cbegin(), text.cend(), [](QChar c) {
        return c >= QLatin1Char('0') && c <= QLatin1Char('9');
    });
    invalidateRowsFilter();
}

void FindingsFilter::setShowNotes(bool show) {
    if (show != showNotes_) {
        showNotes_ = show;
        invalidateRowsFilter();
    }
}

void FindingsFilter::setKind(std::optional<FindingKind> kind) {
    if (kind != kind_) {
        kind_ = kind;
        invalidateRowsFilter();
    }
}

bool FindingsFilter::filterAcceptsRow(int sourceRow, const QModelIndex&) const {
    const FindingRow& row = model_.row(sourceRow);
    // The cheap tests come first, sparing hidden rows the text search. Choosing a note kind while
    // notes are off therefore shows nothing.
    if ((!showNotes_ && findingLevel(row.kind) == FindingLevel::Note) ||
        (kind_ && row.kind != *kind_)) {
        return false;
    }
    if (text_.isEmpty()) {
        return true;
    }
    const auto holds = [this](const QString& cell) {
        return cell.contains(text_, Qt::CaseInsensitive);
    };
    return holds(row.folder) || holds(findingKindTitle(row.kind)) || holds(row.key) ||
           holds(row.fileText) || holds(row.shown) || holds(row.detail) ||
           (textIsNumber_ && row.line > 0 && QString::number(row.line).contains(text_));
}

bool FindingsFilter::lessThan(const QModelIndex& left, const QModelIndex& right) const {
    const FindingRow& a = model_.row(left.row());
    const FindingRow& b = model_.row(right.row());
    switch (left.column()) {
    case FindingsModel::Line:
        // Compared as numbers, so 9 comes before 10, where text order would reverse them; findings
        // of no one line sort as 0, ahead of the rest when ascending.
        return a.line < b.line;
    case FindingsModel::Kind:
        return findingKindTitle(a.kind).compare(findingKindTitle(b.kind), Qt::CaseInsensitive) < 0;
    default:
        return cellText(a, left.column()).compare(cellText(b, left.column()), Qt::CaseInsensitive) <
               0;
    }
}

QByteArray findingsCsv(const QAbstractItemModel& model) {
    const auto lineOf = [](const auto& fieldText) {
        QString line;
        for (int column = 0; column < FindingsModel::ColumnCount; ++column) {
            if (column > 0) {
                line += QLatin1Char(',');
            }
            // Each field is quoted by itself before joining, so a comma inside a text is not taken
            // for a separator. csvField works on std::string, hence the trip through UTF-8 and
            // back.
            line += QString::fromStdString(csvField(fieldText(column).toStdString()));
        }
        return line + QStringLiteral("\r\n");
    };
    QString csv = lineOf([&model](int column) {
        return model.headerData(column, Qt::Horizontal, Qt::DisplayRole).toString();
    });
    for (int row = 0; row < model.rowCount(); ++row) {
        csv += lineOf([&model, row](int column) {
            return model.data(model.index(row, column), Qt::DisplayRole).toString();
        });
    }
    // The mark is prepended as raw bytes after encoding. A model without rows still gives the mark
    // and the header line.
    return QByteArrayLiteral("\xEF\xBB\xBF") + csv.toUtf8();
}

} // namespace vestora
