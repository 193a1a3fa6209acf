// Build step: draws a picture's vector source into the raster image the program stores.
//
//   render_pictures bmp BITS WIDTH HEIGHT SOURCE.svg OUT.bmp [BACKGROUND] [--ink]
//       BITS 4 or 8: colours reduced to a 16- or 256-colour palette; 24: full colour.
//       BACKGROUND (#rrggbb) lies under a drawing that has no background of its own.
//       --ink: every pixel becomes either black ink or the colour of the lower-left pixel,
//       which the program makes transparent, so that the smoothed edges of a line drawing
//       leave no half-tones around its lines on the button face.
//   render_pictures png WIDTH HEIGHT SOURCE.svg OUT.png
//       full colour with transparency, for the desktop's icon theme.
#include <QColor>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <cstdio>

#include "palette_bmp.h"
#include "svg_raster.h"

namespace {

int Fail(const char* what, const QString& detail) {
  std::fprintf(stderr, "render_pictures: %s: %s\n", what, qPrintable(detail));
  return 1;
}

bool WriteFile(const QString& path, const QByteArray& bytes) {
  QFile file(path);
  return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.flush();
}

// The offscreen platform complains about the runtime directory of a desktop session that a
// build does not have; everything else is passed on.
void QuietAboutSession(QtMsgType type, const QMessageLogContext& context, const QString& text) {
  if (text.startsWith(QLatin1String("QStandardPaths:"))) return;
  std::fprintf(stderr, "%s\n", qPrintable(qFormatLogMessage(type, context, text)));
}

// Each pixel the nearer of black and the lower-left pixel's colour.
QImage InkOrBackground(const QImage& drawn) {
  QImage image = drawn.convertToFormat(QImage::Format_RGB32);
  const QRgb key = image.pixel(0, image.height() - 1);
  const auto distance = [](QRgb a, QRgb b) {
    const int r = qRed(a) - qRed(b), g = qGreen(a) - qGreen(b), bl = qBlue(a) - qBlue(b);
    return r * r + g * g + bl * bl;
  };
  const QRgb black = qRgb(0, 0, 0);
  for (int y = 0; y < image.height(); ++y) {
    auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
    for (int x = 0; x < image.width(); ++x) {
      line[x] = distance(line[x], black) < distance(line[x], key) ? black : key;
    }
  }
  return image;
}

}  // namespace

int main(int argc, char** argv) {
  qInstallMessageHandler(QuietAboutSession);
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);  // the drawings' lettering needs the font database
  QStringList args = app.arguments().mid(1);
  const bool ink = args.removeAll(QStringLiteral("--ink")) > 0;

  const bool bmp = args.size() >= 6 && args[0] == QLatin1String("bmp");
  const bool png = args.size() == 5 && args[0] == QLatin1String("png");
  if (!bmp && !png) {
    return Fail("usage",
                "bmp BITS WIDTH HEIGHT SOURCE.svg OUT.bmp [BACKGROUND] | "
                "png WIDTH HEIGHT SOURCE.svg OUT.png");
  }
  const int first = bmp ? 2 : 1;
  const int bits = bmp ? args[1].toInt() : 32;
  const QSize size(args[first].toInt(), args[first + 1].toInt());
  const QString source = args[first + 2], target = args[first + 3];
  const QColor background = bmp && args.size() > 6 ? QColor(args[6]) : QColor(Qt::transparent);
  if (!background.isValid()) return Fail("not a colour", args[6]);

  QFile file(source);
  if (!file.open(QIODevice::ReadOnly)) return Fail("cannot read", source);
  const QImage drawn = RenderSvg(file.readAll(), size, background);
  if (drawn.isNull()) return Fail("not a drawing", source);

  if (png) {
    if (!drawn.save(target, "PNG")) return Fail("cannot write", target);
    return 0;
  }
  if (bmp && drawn.pixelColor(0, size.height() - 1).alpha() != 255)
    return Fail("the lower-left pixel must be opaque (give a background)", source);
  const QImage stored =
      bits == 24 ? drawn : ReduceColours(ink ? InkOrBackground(drawn) : drawn, 1 << bits);
  const QByteArray bytes = BmpFile(stored, bits);
  if (bytes.isEmpty()) return Fail("unsupported colour depth", args[1]);
  if (!WriteFile(target, bytes)) return Fail("cannot write", target);
  return 0;
}
