#include "pictures.h"

#include <QFile>
#include <QHash>
#include <QImage>
#include <QtMath>
#include <array>

#include "svg_raster.h"

namespace {

struct Source {
  const char* name;  // file name without extension, in the pictures' resource folder
  QSize size;
};

constexpr QSize kCoreSize(253, 187);
constexpr QSize kSchematicSize(189, 124);

const std::array<Source, kPictureCount> kSources{{
    {"ring_core", kCoreSize},
    {"e_core", kCoreSize},
    {"u_core", kCoreSize},
    {"mode_1", kSchematicSize},
    {"mode_21", kSchematicSize},
    {"mode_22", kSchematicSize},
    {"mode_23", kSchematicSize},
    {"mode_24", kSchematicSize},
    {"mode_3", kSchematicSize},
    {"decorative", kSchematicSize},
}};

const Source& SourceOf(Picture picture) {
  return kSources.at(static_cast<std::size_t>(picture));
}

QString ResourcePath(const char* name, const char* extension) {
  return QStringLiteral(":/vusko2/pictures/%1.%2")
      .arg(QLatin1String(name), QLatin1String(extension));
}

QByteArray ReadResource(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Drawn anew from the vector source at `pixels`, its background left out.
QImage FromSource(const QString& svgPath, QSize pixels) {
  return RenderSvg(WithoutBackground(ReadResource(svgPath)), pixels);
}

QSize DevicePixels(QSize logical, qreal devicePixelRatio) {
  return {qCeil(logical.width() * devicePixelRatio - 1e-6),
          qCeil(logical.height() * devicePixelRatio - 1e-6)};
}

}  // namespace

QSize PictureSize(Picture picture) {
  return SourceOf(picture).size;
}

QPixmap ButtonPixmap(Picture picture, qreal devicePixelRatio) {
  // The window asks again on every change of screen; drawing from the source takes a
  // few milliseconds, so each picture is drawn once for each density. Images, not
  // pixmaps, are kept: they may outlive the application object.
  static QHash<QPair<int, qreal>, QImage> drawn;
  if (!(devicePixelRatio > 0)) devicePixelRatio = 1;
  const QPair<int, qreal> key(static_cast<int>(picture), devicePixelRatio);
  auto found = drawn.find(key);
  if (found == drawn.end()) {
    const Source& source = SourceOf(picture);
    const QImage image = qFuzzyCompare(devicePixelRatio, 1.0)
                             ? QImage(ResourcePath(source.name, "bmp"))
                             : FromSource(ResourcePath(source.name, "svg"),
                                          DevicePixels(source.size, devicePixelRatio));
    found = drawn.insert(key, LowerLeftTransparent(image));
  }
  QPixmap pixmap = QPixmap::fromImage(*found);
  pixmap.setDevicePixelRatio(devicePixelRatio);
  return pixmap;
}

QIcon AppIcon() {
  QIcon result;
  // 32 × 32 in 16 colours, as stored; every other size, and 32 on a denser screen, as the
  // build drew it from the vector source.
  result.addPixmap(QPixmap::fromImage(
      LowerLeftTransparent(QImage(QStringLiteral(":/vusko2/icon/icon_32.bmp")))));
  for (int side : {16, 22, 24, 48, 64, 128, 256}) {
    result.addFile(QStringLiteral(":/vusko2/icon/icon_%1.png").arg(side), QSize(side, side));
  }
  return result;
}
