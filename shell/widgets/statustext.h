// Fitting a status message into the strip's room without cutting what matters: the message's
// first clause (up to its first "; ": the kit's name and what happened to it) is kept whole
// where any room allows, and later clauses, which say less, give way first.
#pragma once

#include <QFont>
#include <QString>
#include <QStringList>

namespace vestora {

struct FittedStatus {
    QStringList lines; // one, or two in the smaller font
    QFont font;        // the font the lines are measured in
    bool shortened = false;
};

// Fits text into width × height pixels. In order: the whole message on one line in
// font; the first clause whole and as many of the later words as fit, ending in "…", on one
// line; the whole message wrapped at words onto two lines in the largest smaller font whose
// two lines fit the height; the same with the second line shortened at a word, ending in
// "…". Words are never cut, except a single word wider than a line, which is broken after a
// folder separator where it has one. Line ends in text count as blanks. An empty text gives
// no line.
[[nodiscard]] FittedStatus fitStatusText(const QString& text, const QFont& font, int width,
                                         int height);

} // namespace vestora
