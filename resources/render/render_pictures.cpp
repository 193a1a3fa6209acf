// Build step: draws a picture's vector source into the raster image the program stores.
//
//   render_pictures bmp BITS WIDTH HEIGHT SOURCE.svg OUT.bmp [BACKGROUND]
//       BITS 4 or 8: colours reduced to a 16- or 256-colour palette; 24: full colour.
//       BACKGROUND (#rrggbb) lies under a drawing that has no background of its own.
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

}  // namespace

int main(int argc, char** argv) {
  qInstallMessageHandler(QuietAboutSession);
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);  // the drawings' lettering needs the font database
  const QStringList args = app.arguments().mid(1);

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
  const QImage stored = bits == 24 ? drawn : ReduceColours(drawn, 1 << bits);
  const QByteArray bytes = BmpFile(stored, bits);
  if (bytes.isEmpty()) return Fail("unsupported colour depth", args[1]);
  if (!WriteFile(target, bytes)) return Fail("cannot write", target);
  return 0;
}
