// The core works on 8-bit text in the system's encoding, as the files hold it; widgets and
// file names want QString. These two conversions are the only crossing between them.
#pragma once

#include <QString>

#include <string>
#include <string_view>

namespace vestora {

inline QString fromEightBit(std::string_view text) {
    return QString::fromLocal8Bit(text.data(), static_cast<qsizetype>(text.size()));
}

inline std::string toEightBit(const QString& text) {
    return text.toLocal8Bit().toStdString();
}

// Whether text comes back unchanged from its 8-bit form: letters outside the system's code
// page (any letter outside Latin-1's on a western Windows) do not.
inline bool survivesEightBit(const QString& text) {
    return fromEightBit(toEightBit(text)) == text;
}

} // namespace vestora
