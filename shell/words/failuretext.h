// The one place a core Failure becomes the words the user reads.
#pragma once

#include "core/result.h"

#include <QString>

namespace vestora {

// The failure's reason as the user reads it.
QString failureReason(const Failure& failure);

// "<lead>: <reason>", as every message about a failure reads: "Could not save C:\…\config.txt:
// the disk is full".
QString failureText(const QString& lead, const Failure& failure);

} // namespace vestora
