#include "shell/widgets/statustext.h"

#include <QFontMetrics>

namespace vestora {
namespace {

const QString kEllipsis = QStringLiteral("…");

// A line shortened after its last whole word: the clause mark before the cut goes too.
QString withEllipsis(QString text) {
    while (!text.isEmpty() && (text.back() == u';' || text.back() == u',' || text.back() == u':' ||
                               text.back() == u' ')) {
        text.chop(1);
    }
    return text + kEllipsis;
}

// The longest start of word that fits width: after a folder separator if one fits, else as
// many characters as fit (at least one, so that wrapping always moves on).
qsizetype breakPoint(const QString& word, const QFontMetrics& metrics, int width) {
    qsizetype fitting = 1;
    while (fitting < word.size() && metrics.horizontalAdvance(word.left(fitting + 1)) <= width) {
        ++fitting;
    }
    for (qsizetype i = fitting; i > 0; --i) {
        if (word[i - 1] == u'/' || word[i - 1] == u'\\') {
            return i;
        }
    }
    return fitting;
}

// Fills lines greedily with the words from the front of words (consumed as used), at most
// maxLines of them.
QStringList wrapped(QStringList& words, const QFontMetrics& metrics, int width, int maxLines) {
    QStringList lines;
    while (!words.isEmpty() && lines.size() < maxLines) {
        QString line;
        while (!words.isEmpty()) {
            const QString candidate =
                line.isEmpty() ? words.front() : line + QLatin1Char(' ') + words.front();
            if (metrics.horizontalAdvance(candidate) <= width) {
                line = candidate;
                words.pop_front();
            } else if (metrics.horizontalAdvance(words.front()) > width) {
                // A word no line holds fills the rest of this one.
                const QString lead = line.isEmpty() ? line : line + QLatin1Char(' ');
                if (!line.isEmpty() &&
                    metrics.horizontalAdvance(lead + words.front().front()) > width) {
                    break;
                }
                const int room = width - metrics.horizontalAdvance(lead);
                const qsizetype cut = breakPoint(words.front(), metrics, room);
                line = lead + words.front().left(cut);
                words.front().remove(0, cut);
                break;
            } else {
                break;
            }
        }
        lines.push_back(line);
    }
    return lines;
}

// The words of line and, after them, as many of words as fit width with the ellipsis.
QString shortenedLine(const QString& line, const QStringList& words, const QFontMetrics& metrics,
                      int width) {
    QString best = withEllipsis(line);
    QString text = line;
    for (const QString& word : words) {
        text = text.isEmpty() ? word : text + QLatin1Char(' ') + word;
        const QString candidate = withEllipsis(text);
        if (metrics.horizontalAdvance(candidate) > width) {
            break;
        }
        best = candidate;
    }
    return best;
}

QFont twoLineFont(const QFont& font, int height) {
    QFont smaller = font;
    const bool inPoints = font.pointSizeF() > 0;
    double size = inPoints ? font.pointSizeF() : font.pixelSize();
    constexpr double kSmallest = 6.0;
    while (size > kSmallest && 2 * QFontMetrics(smaller).lineSpacing() > height) {
        size -= inPoints ? 0.25 : 1.0;
        if (inPoints) {
            smaller.setPointSizeF(size);
        } else {
            smaller.setPixelSize(static_cast<int>(size));
        }
    }
    return smaller;
}

} // namespace

FittedStatus fitStatusText(const QString& text, const QFont& font, int width, int height) {
    FittedStatus fitted{.lines = {}, .font = font, .shortened = false};
    if (text.isEmpty()) {
        return fitted;
    }
    // A reason quoted from the system may hold line ends; the lines here are the fitting's.
    QString message = text;
    message.replace(QLatin1Char('\n'), QLatin1Char(' '));
    message.remove(QLatin1Char('\r'));
    const QFontMetrics metrics(font);
    if (metrics.horizontalAdvance(message) <= width) {
        fitted.lines = QStringList{message};
        return fitted;
    }
    const QStringList words = message.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    if (const qsizetype clauseEnd = message.indexOf(QStringLiteral("; ")); clauseEnd > 0) {
        // With its "; ", which the ellipsis replaces when nothing follows.
        const QString head = message.left(clauseEnd + 1);
        if (metrics.horizontalAdvance(withEllipsis(head)) <= width) {
            const QStringList later =
                words.mid(head.split(QLatin1Char(' '), Qt::SkipEmptyParts).size());
            fitted.lines = QStringList{shortenedLine(head, later, metrics, width)};
            fitted.shortened = true;
            return fitted;
        }
    }
    fitted.font = twoLineFont(font, height);
    const QFontMetrics small(fitted.font);
    QStringList rest = words;
    fitted.lines = wrapped(rest, small, width, 2);
    if (!rest.isEmpty()) {
        const QStringList second = fitted.lines.back().split(QLatin1Char(' '));
        QString line = shortenedLine(QString(), second, small, width);
        if (line == kEllipsis) {
            // A line of one broken word: as many of its characters as fit.
            line = second.front();
            while (!line.isEmpty() && small.horizontalAdvance(line + kEllipsis) > width) {
                line.chop(1);
            }
            line += kEllipsis;
        }
        fitted.lines.back() = line;
        fitted.shortened = true;
    }
    return fitted;
}

} // namespace vestora
