#include "check/ui/findingsmodel.h"

#include "kitconfig/datafoldercheck.h"
#include "shell/eightbit.h"

#include <QFile>

namespace vestora {
namespace {

const char* const kHeaders[] = {"Kit folder", "Line",         "Kind",  "Key",
                                "File text",  "Editor shows", "Detail"};
static_assert(std::size(kHeaders) == FindingsModel::ColumnCount);

QString cellText(const FindingRow& row, int column) {
    switch (column) {
    case FindingsModel::Folder:
        return row.folder;
    case FindingsModel::Line:
        return row.line > 0 ? QString::number(row.line) : QString();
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

void appendCsvField(QString& line, const QString& text) {
    const bool quoted = text.contains(QLatin1Char(',')) || text.contains(QLatin1Char('"')) ||
                        text.contains(QLatin1Char('\r')) || text.contains(QLatin1Char('\n'));
    if (!quoted) {
        line += text;
        return;
    }
    QString escaped = text;
    escaped.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    line += QLatin1Char('"') + escaped + QLatin1Char('"');
}

} // namespace

QList<FindingRow> findingRows(const KitFolderFindings& kit) {
    QList<FindingRow> rows;
    rows.reserve(static_cast<qsizetype>(kit.findings.size()));
    const QString folder = QFile::decodeName(QByteArray::fromStdString(kit.folder));
    for (const Finding& finding : kit.findings) {
        rows.append(FindingRow{folder, static_cast<int>(finding.line), finding.kind,
                               fromEightBit(finding.key), fromEightBit(finding.fileText),
                               fromEightBit(finding.shown), fromEightBit(finding.detail)});
    }
    return rows;
}

QString findingKindTitle(FindingKind kind) {
    QString title = QString::fromLatin1(findingKindName(kind));
    if (!title.isEmpty()) {
        title[0] = title[0].toUpper();
    }
    return title;
}

FindingsModel::FindingsModel(QObject* parent) : QAbstractTableModel(parent) {}

void FindingsModel::append(const QList<FindingRow>& rows) {
    if (rows.isEmpty()) {
        return;
    }
    beginInsertRows({}, static_cast<int>(rows_.size()),
                    static_cast<int>(rows_.size() + rows.size() - 1));
    rows_.append(rows);
    endInsertRows();
}

void FindingsModel::clear() {
    beginResetModel();
    rows_.clear();
    endResetModel();
}

int FindingsModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(rows_.size());
}

int FindingsModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant FindingsModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= rows_.size()) {
        return {};
    }
    const FindingRow& row = rows_.at(index.row());
    switch (role) {
    case Qt::DisplayRole:
        return cellText(row, index.column());
    case Qt::ToolTipRole:
        // The whole sentence wherever the pointer rests, since the columns cut long texts.
        return row.detail;
    case kSortRole:
        if (index.column() == Line) {
            return row.line;
        }
        return cellText(row, index.column());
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
    return QString::fromLatin1(kHeaders[section]);
}

QByteArray findingsCsv(const QAbstractItemModel& model) {
    const auto lineOf = [](const auto& fieldText) {
        QString line;
        for (int column = 0; column < FindingsModel::ColumnCount; ++column) {
            if (column > 0) {
                line += QLatin1Char(',');
            }
            appendCsvField(line, fieldText(column));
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
    return QByteArrayLiteral("\xEF\xBB\xBF") + csv.toUtf8();
}

} // namespace vestora
