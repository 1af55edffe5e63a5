/*
 * Turns a core failure's reason, read as UTF-8, into a QString with the lead before it.
 */
#include "shell/words/failuretext.h"

namespace vestora {

QString failureReason(const Failure& failure) {
    return QString::fromStdString(failure.reason);
}

QString failureText(const QString& lead, const Failure& failure) {
    return lead + QStringLiteral(": ") + failureReason(failure);
}

} // namespace vestora
