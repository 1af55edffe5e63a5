// What Apply to Kits shows of a plan before and of a batch after: one line per kit, and the
// counts a user decides by.
#pragma once

#include "apply/kitbatch.h"

#include <QList>
#include <QString>

namespace vestora {

struct BatchKit;

// "uni/Team A/ga: collar 2 → 5, name.size (none) → 2", "uni/Team A/gb: already holds the
// values", "uni/Team B/ga: left alone: <reason>".
[[nodiscard]] QString planText(const KitPlan& plan);

// "12 kit files will be written; 18 already hold the values; 1 cannot be written."
[[nodiscard]] QString previewSummary(const QList<KitPlan>& plans);

struct BatchReport {
    QString summary; // the counts
    QString details; // a line per kit written or failed, the failures first
};

// What a batch (or, with undo, the putting back of one) did, kit by kit.
[[nodiscard]] BatchReport batchReport(const QList<BatchKit>& kits, bool undo, bool cancelled);

} // namespace vestora
