#include "app/ImageList.h"

#include <QFile>
#include <QHash>
#include <QPixmapCache>

// The resources are compiled into the static core library: register them before first use.
static void initImageResources() {
    static const bool done = [] {
        Q_INIT_RESOURCE(travenko);
        return true;
    }();
    (void)done;
}

namespace app {

namespace {

constexpr int kCount = 61;

QString fileOf(int index, bool twice) {
    return QStringLiteral(":/icons/%1%2.png")
        .arg(index, 2, 10, QChar('0'))
        .arg(twice ? QStringLiteral("@2x") : QString());
}

} // namespace

int imageCount() { return kCount; }

QIcon imageIcon(int index) {
    if (index < 0 || index >= kCount) return QIcon();
    initImageResources();
    static QHash<int, QIcon> cache;
    auto it = cache.find(index);
    if (it != cache.end()) return *it;
    QIcon icon;
    icon.addFile(fileOf(index, false), QSize(16, 16));
    icon.addFile(fileOf(index, true), QSize(32, 32));
    cache.insert(index, icon);
    return icon;
}

QPixmap imagePixmap(int index, qreal devicePixelRatio) {
    if (index < 0 || index >= kCount) return QPixmap();
    initImageResources();
    // Decoded from its PNG once: the grids draw the pictures cell by cell, row by row.
    const QString file = fileOf(index, devicePixelRatio > 1.0);
    QPixmap pm;
    if (QPixmapCache::find(file, &pm)) return pm;
    pm.load(file);
    if (devicePixelRatio > 1.0) pm.setDevicePixelRatio(2.0);
    QPixmapCache::insert(file, pm);
    return pm;
}

} // namespace app
