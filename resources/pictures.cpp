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
  if (!(devicePixelRatio > 0)) devicePixelRatio = 1;
  const Source& source = SourceOf(picture);
  QPixmap pixmap;
  if (qFuzzyCompare(devicePixelRatio, 1.0)) {
    // The stored picture reads in well under a millisecond, so the button keeps the only
    // copy. Its pixels are opaque, or wholly transparent and black, which reads the same
    // premultiplied: as the pixmap's own format, the image becomes the pixmap without one.
    QImage image = LowerLeftTransparent(QImage(ResourcePath(source.name, "bmp")));
    image.reinterpretAsFormat(QImage::Format_ARGB32_Premultiplied);
    pixmap = QPixmap::fromImage(std::move(image));
  } else {
    // The window asks again on every change of screen, and drawing from the source takes a
    // few milliseconds, so each picture is drawn once for each density. Images, not
    // pixmaps, are kept: they may outlive the application object.
    static QHash<QPair<int, qreal>, QImage> drawn;
    const QPair<int, qreal> key(static_cast<int>(picture), devicePixelRatio);
    auto found = drawn.find(key);
    if (found == drawn.end()) {
      found = drawn.insert(
          key, LowerLeftTransparent(FromSource(ResourcePath(source.name, "svg"),
                                               DevicePixels(source.size, devicePixelRatio))));
    }
    pixmap = QPixmap::fromImage(*found);
  }
  pixmap.setDevicePixelRatio(devicePixelRatio);
  return pixmap;
}

QByteArray PictureSvg(Picture picture) {
  return ReadResource(ResourcePath(SourceOf(picture).name, "svg"));
}

QIcon AppIcon() {
  QIcon result;
  // 32 × 32 in 16 colours, as stored; every other size up to 64, and 32 on a denser screen,
  // as the build drew it from the vector source. The window hands every size to the window
  // manager at once, so the larger views (a quarter of a megabyte at 256) are left to the
  // desktop's theme icon.
  result.addPixmap(QPixmap::fromImage(
      LowerLeftTransparent(QImage(QStringLiteral(":/vusko2/icon/icon_32.bmp")))));
  for (int side : {16, 22, 24, 48, 64}) {
    result.addFile(QStringLiteral(":/vusko2/icon/icon_%1.png").arg(side), QSize(side, side));
  }
  return result;
}
