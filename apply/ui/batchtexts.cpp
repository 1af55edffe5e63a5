/*
 * Turns the plans and results of a batch into translated text: a line for a single plan, a summary
 * of counts before the batch, and a report of counts and lines after it. The report reuses the
 * plan's own line for a kit that was written, so a change reads the same before and after. Small
 * helpers supply the wording for a folder, a value and a number of kits. Nothing is kept between
 * calls; each text depends on the arguments and the current translation alone.
 */
#include "apply/ui/batchtexts.h"

#include "apply/ui/applywindow.h"
#include "kitconfig/fieldtable.h"
#include "shell/files/eightbit.h"

#include <QCoreApplication>
#include <QStringList>

namespace vestora {
namespace {

// An empty name stands for the data folder itself and gets a caption, so that no line starts with
// a bare colon.
QString folderText(const std::string& folder) {
    return folder.empty() ? QCoreApplication::translate("vestora::BatchTexts", "(the data folder)")
                          : QString::fromStdString(folder);
}

// No value and an empty value differ: nullopt gives "(none)", while an empty string shows as
// nothing. Values go through fromEightBit, not the UTF-8 conversion used for folders and reasons.
QString valueText(const std::optional<std::string>& value) {
    return value ? fromEightBit(*value)
                 : QCoreApplication::translate("vestora::BatchTexts", "(none)");
}

// Only 1 takes the singular, so 0 gives "0 kits".
QString kitsText(qsizetype count) {
    return count == 1 ? QCoreApplication::translate("vestora::BatchTexts", "1 kit")
                      : QCoreApplication::translate("vestora::BatchTexts", "%1 kits").arg(count);
}

} // namespace

QString planText(const KitPlan& plan) {
    const QString folder = folderText(plan.folder);
    switch (plan.action) {
    case KitPlan::Action::AlreadyHeld:
        return folder +
               QCoreApplication::translate("vestora::BatchTexts", ": already holds the values");
    case KitPlan::Action::Refused:
        return folder + QCoreApplication::translate("vestora::BatchTexts", ": left alone: ") +
               QString::fromStdString(plan.reason);
    // Leaves the switch instead of returning, so the list of changes below is built for this
    // action alone.
    case KitPlan::Action::Write:
        break;
    }
    QStringList changes;
    for (const FieldChange& change : plan.changes) {
        // change.field indexes kKitFields and must be within it. The three texts go in with one
        // arg() call, which replaces all places in a single pass: a value that itself contains
        // "%3" is shown as it is.
        changes.append(QCoreApplication::translate("vestora::BatchTexts", "%1 %2 \u2192 %3")
                           .arg(fromEightBit(kKitFields[change.field].key),
                                valueText(change.oldValue), fromEightBit(change.newValue)));
    }
    return folder + QStringLiteral(": ") + changes.join(QStringLiteral(", "));
}

// Counts kits, not changes. With 3 plans to write, 1 held and none refused the text is "3 kits
// will be written; 1 already holds the values."
QString previewSummary(const QList<KitPlan>& plans) {
    qsizetype write = 0;
    qsizetype held = 0;
    qsizetype refused = 0;
    for (const KitPlan& plan : plans) {
        switch (plan.action) {
        case KitPlan::Action::Write:
            ++write;
            break;
        case KitPlan::Action::AlreadyHeld:
            ++held;
            break;
        case KitPlan::Action::Refused:
            ++refused;
            break;
        }
    }
    //: %1 and %2 are counts of kits ("12 kits"); %3 is "holds" or "hold" as %2 wants it.
    QString text = QCoreApplication::translate("vestora::BatchTexts",
                                               "%1 will be written; %2 already %3 the values")
                       .arg(kitsText(write), QString::number(held),
                            held == 1 ? QCoreApplication::translate("vestora::BatchTexts", "holds")
                                      : QCoreApplication::translate("vestora::BatchTexts", "hold"));
    // The refused part appears only when there is something to report.
    if (refused > 0) {
        text += QCoreApplication::translate("vestora::BatchTexts", "; %1 cannot be written")
                    .arg(refused);
    }
    return text + QLatin1Char('.');
}

// Puts each kit in exactly one of three groups, done, held or failed, so the three counts add up
// to kits.size().
BatchReport batchReport(const QList<BatchKit>& kits, bool undo, bool cancelled) {
    QStringList failed;
    QStringList done;
    qsizetype held = 0;
    for (const BatchKit& kit : kits) {
        const QString folder = folderText(kit.plan.folder);
        if (kit.result.written) {
            QString line =
                folder + (undo ? QCoreApplication::translate("vestora::BatchTexts", ": put back")
                               : QString());
            // The plan's line shows old → new, which is the wrong way round for an undo; there the
            // short "put back" line stays.
            if (!undo) {
                line = planText(kit.plan);
            }
            // A kit that was written can still carry a reason, a notice or both; each follows in
            // its own brackets.
            if (!kit.result.reason.empty()) {
                line += QStringLiteral(" (") + QString::fromStdString(kit.result.reason) +
                        QLatin1Char(')');
            }
            if (!kit.result.notice.empty()) {
                line += QStringLiteral(" (") + QString::fromStdString(kit.result.notice) +
                        QLatin1Char(')');
            }
            done.append(line);
        } else if (!undo && kit.plan.action == KitPlan::Action::AlreadyHeld) {
            // Held kits are counted but get no line. In an undo they don't come here: a kit not
            // written then counts as failed.
            ++held;
        } else {
            // The result's reason wins; the plan's fills in when the result has none, as for a kit
            // refused while planning.
            failed.append(folder +
                          QCoreApplication::translate("vestora::BatchTexts", ": not written: ") +
                          QString::fromStdString(kit.result.reason.empty() ? kit.plan.reason
                                                                           : kit.result.reason));
        }
    }
    BatchReport report;
    if (undo) {
        report.summary = QCoreApplication::translate("vestora::BatchTexts", "Put back %1")
                             .arg(kitsText(done.size()));
    } else {
        report.summary = QCoreApplication::translate("vestora::BatchTexts",
                                                     "Written: %1; already held the values: %2")
                             .arg(kitsText(done.size()), QString::number(held));
    }
    // Unlike the preview's refused count, this one is shown even when it is 0.
    report.summary +=
        QCoreApplication::translate("vestora::BatchTexts", "; failed: %1").arg(failed.size());
    if (cancelled) {
        report.summary += QCoreApplication::translate(
            "vestora::BatchTexts", "; cancelled, the other kits were not touched");
    }
    report.summary += QLatin1Char('.');
    report.details = (failed + done).join(QLatin1Char('\n'));
    return report;
}

} // namespace vestora
