/*
 * Keeps the kit folders as checkable rows with a running count of the checked ones, and filters
 * and checks them in bulk through a proxy. A single click reaches the count through itemChanged.
 * Bulk work raises settingMany_ to silence that handler, then sets the count itself and emits
 * checksChanged once. Matching and the returned list use the name bytes stored under
 * kSystemNameRole, not the shown text.
 */
#include "apply/ui/kitchecklist.h"

#include "apply/kitbatch.h"

#include <QScopedValueRollback>

namespace vestora {

KitCheckList::KitCheckList(QObject* parent) : QStandardItemModel(parent) {
    // Each change of an item is taken as a toggle of its check box. Changing anything else on a
    // listed item, such as its text, needs settingMany_ raised, or the count drifts by one.
    connect(this, &QStandardItemModel::itemChanged, this, [this](QStandardItem* item) {
        if (settingMany_) {
            return;
        }
        checked_ += item->checkState() == Qt::Checked ? 1 : -1;
        emit checksChanged();
    });
}

void KitCheckList::setFolders(const std::vector<std::string>& folders) {
    clear();
    // The new items start unchecked, so 0 is right without counting.
    checked_ = 0;
    QList<QStandardItem*> items;
    items.reserve(static_cast<qsizetype>(folders.size()));
    for (const std::string& folder : folders) {
        // UTF-8 on every system, as the core gives names.
        auto* item = new QStandardItem(folder.empty() ? tr("(the data folder)")
                                                      : QString::fromStdString(folder));
        item->setData(QByteArray::fromStdString(folder), kSystemNameRole);
        item->setCheckable(true);
        item->setEditable(false);
        items.append(item);
    }
    const QScopedValueRollback quiet(settingMany_, true);
    invisibleRootItem()->appendRows(items);
    emit checksChanged();
}

std::vector<std::string> KitCheckList::checkedFolders() const {
    std::vector<std::string> folders;
    folders.reserve(static_cast<std::size_t>(checked_));
    for (int row = 0; row < rowCount(); ++row) {
        const QStandardItem* kit = item(row);
        if (kit->checkState() == Qt::Checked) {
            folders.push_back(kit->data(kSystemNameRole).toByteArray().toStdString());
        }
    }
    return folders;
}

KitCheckFilter::KitCheckFilter(KitCheckList& kits, QObject* parent)
    : QSortFilterProxyModel(parent), kits_(kits) {
    setSourceModel(&kits);
}

void KitCheckFilter::setPattern(const QString& pattern) {
    pattern_ = pattern.trimmed().toStdString();
    // Check states live in the source model, so a kit that the new pattern hides stays checked.
    invalidateRowsFilter();
}

bool KitCheckFilter::filterAcceptsRow(int sourceRow, const QModelIndex& /*sourceParent*/) const {
    return kitPathMatches(kits_.item(sourceRow)->data(kSystemNameRole).toByteArray().toStdString(),
                          pattern_);
}

void KitCheckFilter::checkAllShown() {
    setChecks(false, Qt::Checked);
}

// Clears hidden kits too, whereas checkAllShown leaves the hidden ones as they are.
void KitCheckFilter::checkNone() {
    setChecks(true, Qt::Unchecked);
}

void KitCheckFilter::setChecks(bool all, Qt::CheckState state) {
    {
        // One count and one signal for the lot, not one per kit.
        const QScopedValueRollback quiet(kits_.settingMany_, true);
        const int rows = all ? kits_.rowCount() : rowCount();
        for (int row = 0; row < rows; ++row) {
            // Rows of the filter are not rows of the list: if it shows list rows 4 and 9, its rows
            // 0 and 1 map back to those. Checking a kit doesn't move them, as the filter looks at
            // names alone.
            const int sourceRow = all ? row : mapToSource(index(row, 0)).row();
            kits_.item(sourceRow)->setCheckState(state);
        }
    }
    // Counted afresh over the whole list, because some kits already had the new state and hidden
    // ones may be checked.
    int checked = 0;
    for (int row = 0; row < kits_.rowCount(); ++row) {
        checked += kits_.item(row)->checkState() == Qt::Checked ? 1 : 0;
    }
    kits_.checked_ = checked;
    emit kits_.checksChanged();
}

} // namespace vestora
