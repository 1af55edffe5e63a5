// Build step: scales a picture down for a size it is shown at, exactly as the picture widget
// would when painting, and writes it in raw form, so that the window shows it at once
// instead of decoding and scaling the full picture at start-up.
//   prescale_picture PICTURE OUTPUT WIDTH HEIGHT
#include "shell/widgets/picturescaling.h"

#include <QFile>

#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv) {
    if (argc != 5) {
        std::fputs("usage: prescale_picture PICTURE OUTPUT WIDTH HEIGHT\n", stderr);
        return 2;
    }
    const QImage picture(QString::fromLocal8Bit(argv[1]));
    const QSize target(std::atoi(argv[3]), std::atoi(argv[4]));
    if (picture.isNull() || target.isEmpty()) {
        std::fprintf(stderr, "prescale_picture: cannot read %s or bad size\n", argv[1]);
        return 1;
    }
    QFile output(QString::fromLocal8Bit(argv[2]));
    const QByteArray raw = vestora::rawPicture(vestora::scaledPicture(picture, target));
    if (!output.open(QIODevice::WriteOnly) || output.write(raw) != raw.size() || !output.flush()) {
        std::fprintf(stderr, "prescale_picture: cannot write %s: %s\n", argv[2],
                     qPrintable(output.errorString()));
        return 1;
    }
    return 0;
}
