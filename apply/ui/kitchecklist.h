// The target kits of Apply to Kits: every kit folder of the data folder with a check box,
// and the rows a filter shows.
#pragma once

#include <QSortFilterProxyModel>
#include <QStandardItemModel>

#include <string>
#include <vector>

namespace vestora {

class KitCheckList : public QStandardItemModel {
    Q_OBJECT
public:
    explicit KitCheckList(QObject* parent = nullptr);

    // The kit folders, relative to the data folder as the core lists them; all unchecked.
    void setFolders(const std::vector<std::string>& folders);
    // The checked folders, as the core named them, in list order.
    [[nodiscard]] std::vector<std::string> checkedFolders() const;
    [[nodiscard]] int checkedCount() const { return checked_; }

signals:
    void checksChanged();

private:
    int checked_ = 0;
    bool settingMany_ = false;
    friend class KitCheckFilter;
};

// Shows the kits whose path matches the filter text (part of the path, or a pattern such as
// "uni/*/ga"), and checks or unchecks all shown at once.
class KitCheckFilter : public QSortFilterProxyModel {
    Q_OBJECT
public:
    explicit KitCheckFilter(KitCheckList& kits, QObject* parent = nullptr);

    void setPattern(const QString& pattern);
    void checkAllShown();
    void checkNone();

protected:
    [[nodiscard]] bool filterAcceptsRow(int sourceRow,
                                        const QModelIndex& sourceParent) const override;

private:
    void setChecks(bool all, Qt::CheckState state);

    KitCheckList& kits_;
    std::string pattern_;
};

// The core's name of a listed kit folder, kept beside the text shown for it, which may have
// lost bytes that are no UTF-8.
inline constexpr int kSystemNameRole = Qt::UserRole + 1;

} // namespace vestora
