// The stored pictures and the icon: size and colour depth as stored, transparency as a
// button shows them, and sharp drawing from the vector source on denser screens.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QSet>
#include <QTranslator>
#include <QXmlStreamReader>
#include <QtEndian>
#include <cmath>
#include <set>

#include "pictures.h"
#include "translations.h"

namespace {

enum class Ground { White, Yellow, Any };

struct Case {
  Picture picture;
  const char* name;  // resource file name
  int width, height, bits;
  Ground ground;
  QSet<QString> letters;  // lettering of the dimension lines
};

const Case kCases[] = {
    {Picture::RingCore, "ring_core", 253, 187, 8, Ground::White, {"D1", "D2", "H"}},
    {Picture::ECore, "e_core", 253, 187, 8, Ground::White, {"H1", "H2", "L1", "L2"}},
    {Picture::UCore, "u_core", 253, 187, 8, Ground::White, {"H1", "H2", "L1", "L2"}},
    {Picture::Mode1, "mode_1", 189, 124, 4, Ground::Yellow, {}},
    {Picture::Mode21, "mode_21", 189, 124, 4, Ground::Yellow, {}},
    {Picture::Mode22, "mode_22", 189, 124, 4, Ground::Yellow, {}},
    {Picture::Mode23, "mode_23", 189, 124, 4, Ground::Yellow, {}},
    {Picture::Mode24, "mode_24", 189, 124, 4, Ground::Yellow, {}},
    {Picture::Mode3, "mode_3", 189, 124, 4, Ground::Yellow, {}},
    {Picture::Decorative, "decorative", 189, 124, 24, Ground::Any, {}},
};

void PrintTo(const Case& c, std::ostream* os) {
  *os << c.name;
}

QByteArray Read(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

struct BmpHeader {
  int width = 0, height = 0, bits = 0;
};

BmpHeader ReadBmpHeader(const QByteArray& bytes) {
  if (bytes.size() < 54 || !bytes.startsWith("BM")) return {};
  const auto* data = reinterpret_cast<const uchar*>(bytes.constData());
  return {qFromLittleEndian<qint32>(data + 18), qFromLittleEndian<qint32>(data + 22),
          qFromLittleEndian<quint16>(data + 28)};
}

// Share of the pixels that a button shows (not transparent).
double Covered(const QImage& image) {
  long covered = 0;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) covered += qAlpha(image.pixel(x, y)) > 0;
  return static_cast<double>(covered) / (image.width() * image.height());
}

// Share of the shown pixels that are fully opaque.
double Solid(const QImage& image) {
  long shown = 0, solid = 0;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) {
      const int alpha = qAlpha(image.pixel(x, y));
      shown += alpha > 0;
      solid += alpha == 255;
    }
  return shown == 0 ? 0 : static_cast<double>(solid) / shown;
}

bool HasPartialAlpha(const QImage& image) {
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) {
      const int alpha = qAlpha(image.pixel(x, y));
      if (alpha > 0 && alpha < 255) return true;
    }
  return false;
}

QSet<QString> Lettering(const QByteArray& svg) {
  QSet<QString> letters;
  QXmlStreamReader reader(svg);
  while (!reader.atEnd()) {
    reader.readNext();
    if (reader.isStartElement() && reader.name() == QLatin1String("text"))
      letters.insert(reader.readElementText().trimmed());
  }
  return letters;
}

class PictureTest : public ::testing::TestWithParam<Case> {};

TEST_P(PictureTest, StoredAtItsSizeAndColourDepth) {
  const Case& c = GetParam();
  EXPECT_EQ(PictureSize(c.picture), QSize(c.width, c.height));

  const QString path = QStringLiteral(":/vusko2/pictures/%1.bmp").arg(QLatin1String(c.name));
  const BmpHeader header = ReadBmpHeader(Read(path));
  EXPECT_EQ(header.width, c.width);
  EXPECT_EQ(header.height, c.height);
  EXPECT_EQ(header.bits, c.bits);

  const QImage stored(path);
  ASSERT_FALSE(stored.isNull()) << path.toStdString();
  EXPECT_EQ(stored.size(), QSize(c.width, c.height));
  if (c.bits <= 8) {
    EXPECT_LE(stored.colorCount(), 1 << c.bits);
  }

  const QRgb ground = stored.pixel(0, c.height - 1);
  if (c.ground == Ground::White) {
    EXPECT_EQ(ground, qRgb(255, 255, 255));
  }
  if (c.ground == Ground::Yellow) {
    EXPECT_EQ(ground, qRgb(255, 255, 0));
    // Black line art: every pixel is ink or the yellow the button leaves out, so that no
    // half-tone rims the lines on the button face.
    std::set<QRgb> used;
    for (int y = 0; y < c.height; ++y)
      for (int x = 0; x < c.width; ++x) used.insert(stored.pixel(x, y));
    EXPECT_EQ(used, (std::set<QRgb>{qRgb(0, 0, 0), ground}));
  }
}

// A schematic's button is narrower than the picture: whatever tells the topologies apart
// (the plus signs, the taps, the terminals) lies within the part the button shows.
TEST_P(PictureTest, LineArtWithinTheButtonsView) {
  const Case& c = GetParam();
  if (c.ground != Ground::Yellow) GTEST_SKIP() << "not a schematic";
  const QImage shown = ButtonPixmap(c.picture, 1).toImage();
  const QSize button(153, 121);
  const QRect view(QPoint((c.width - button.width()) / 2, (c.height - button.height()) / 2),
                   button);
  long outside = 0;
  for (int y = 0; y < c.height; ++y)
    for (int x = 0; x < c.width; ++x)
      outside += qAlpha(shown.pixel(x, y)) > 0 && !view.contains(x, y);
  EXPECT_EQ(outside, 0);
}

TEST_P(PictureTest, LowerLeftColourTransparentOnItsButton) {
  const Case& c = GetParam();
  const QImage stored(QStringLiteral(":/vusko2/pictures/%1.bmp").arg(QLatin1String(c.name)));
  ASSERT_FALSE(stored.isNull());
  const QPixmap pixmap = ButtonPixmap(c.picture, 1);
  EXPECT_EQ(pixmap.devicePixelRatio(), 1);
  const QImage shown = pixmap.toImage();
  ASSERT_EQ(shown.size(), QSize(c.width, c.height));

  // At the density it was drawn for, the button shows the stored image exactly, but for
  // the pixels of the lower-left pixel's colour, which it does not show at all.
  const QRgb ground = stored.pixel(0, c.height - 1);
  long mismatches = 0;
  for (int y = 0; y < c.height; ++y)
    for (int x = 0; x < c.width; ++x) {
      const QRgb original = stored.pixel(x, y), seen = shown.pixel(x, y);
      const bool ok = original == ground ? qAlpha(seen) == 0 : seen == (original | 0xff000000u);
      mismatches += !ok;
    }
  EXPECT_EQ(mismatches, 0);
  // Something is drawn, and the ground is really gone. Line art of solid one-pixel lines
  // covers a few hundredths.
  EXPECT_GT(Covered(shown), c.ground == Ground::Yellow ? 0.02 : 0.05);
  EXPECT_LT(Covered(shown), c.ground == Ground::Any ? 0.99 : 0.6);
}

TEST_P(PictureTest, DrawnFromItsSourceOnDenserScreens) {
  const Case& c = GetParam();
  const QImage single = ButtonPixmap(c.picture, 1).toImage();
  for (qreal ratio : {1.5, 2.0}) {
    SCOPED_TRACE(ratio);
    const QPixmap pixmap = ButtonPixmap(c.picture, ratio);
    EXPECT_EQ(pixmap.devicePixelRatio(), ratio);
    EXPECT_EQ(pixmap.deviceIndependentSize().toSize(), QSize(c.width, c.height));
    const QImage dense = pixmap.toImage();
    ASSERT_EQ(dense.size(), QSize(std::ceil(c.width * ratio), std::ceil(c.height * ratio)));
    EXPECT_EQ(qAlpha(dense.pixel(0, dense.height() - 1)), 0);
    if (ratio != 2.0) continue;  // a fractional density cannot keep 1-pixel lines solid

    // A blown-up stored image has only fully shown and fully hidden pixels; a drawing
    // from the source has the soft edges of its lines.
    EXPECT_TRUE(HasPartialAlpha(dense));
    if (c.ground == Ground::Yellow) {
      // Line art stays crisp: its lines are solid, not the blur of a smoothed enlargement
      // (which leaves about a sixth of the line pixels solid).
      EXPECT_GT(Solid(dense), 0.5);
    }

    // The same picture in the same place: where the stored image shows something, so does
    // the dense drawing brought back to the stored size, and the other way round.
    const QImage back =
        dense.scaled(single.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    long both = 0, either = 0, inSingle = 0;
    for (int y = 0; y < single.height(); ++y)
      for (int x = 0; x < single.width(); ++x) {
        const bool a = qAlpha(single.pixel(x, y)) > 0, b = qAlpha(back.pixel(x, y)) > 0;
        both += a && b;
        either += a || b;
        inSingle += a;
      }
    if (c.ground == Ground::Yellow) {
      // The stored line art has solid lines only, thinner than the soft edges brought back.
      EXPECT_GT(static_cast<double>(both) / inSingle, 0.9);
      EXPECT_GT(static_cast<double>(both) / either, 0.5);
    } else {
      EXPECT_GT(static_cast<double>(both) / either, 0.75);
    }
  }
}

TEST_P(PictureTest, DimensionLettersMatchTheFieldCaptions) {
  const Case& c = GetParam();
  const QByteArray svg =
      Read(QStringLiteral(":/vusko2/pictures/%1.svg").arg(QLatin1String(c.name)));
  ASSERT_FALSE(svg.isEmpty());
  EXPECT_EQ(Lettering(svg), c.letters);
}

INSTANTIATE_TEST_SUITE_P(Pictures, PictureTest, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<Case>& info) {
                           return std::string(info.param.name);
                         });

TEST(AppIcon, StoredAs32By32In16Colours) {
  const QString path = QStringLiteral(":/vusko2/icon/icon_32.bmp");
  const BmpHeader header = ReadBmpHeader(Read(path));
  EXPECT_EQ(header.width, 32);
  EXPECT_EQ(header.height, 32);
  EXPECT_EQ(header.bits, 4);
  const QImage stored(path);
  ASSERT_FALSE(stored.isNull());
  EXPECT_LE(stored.colorCount(), 16);
}

TEST(AppIcon, TransparentAroundAndSharpAtTwiceThePixels) {
  const QIcon icon = AppIcon();
  ASSERT_FALSE(icon.isNull());

  const QImage plain = icon.pixmap(QSize(32, 32), 1.0).toImage();
  ASSERT_EQ(plain.size(), QSize(32, 32));
  EXPECT_EQ(qAlpha(plain.pixel(0, 31)), 0);
  EXPECT_GT(Covered(plain), 0.5);
  EXPECT_FALSE(HasPartialAlpha(plain));  // the stored 16-colour image

  const QPixmap dense = icon.pixmap(QSize(32, 32), 2.0);
  EXPECT_EQ(dense.devicePixelRatio(), 2.0);
  const QImage denseImage = dense.toImage();
  ASSERT_EQ(denseImage.size(), QSize(64, 64));
  EXPECT_EQ(qAlpha(denseImage.pixel(0, 63)), 0);
  EXPECT_TRUE(HasPartialAlpha(denseImage));

  for (int side : {16, 48, 64}) {
    EXPECT_EQ(icon.pixmap(QSize(side, side), 1.0).size(), QSize(side, side)) << side;
  }
}

TEST(QtTranslations, MessageBoxButtonsInRussian) {
  EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("Cancel"));
  QTranslator russian;
  ASSERT_TRUE(LoadQtRussianTexts(russian));
  QCoreApplication::installTranslator(&russian);
  EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("Отмена"));
  EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "&Yes"), QStringLiteral("&Да"));
  QCoreApplication::removeTranslator(&russian);
}

// The English texts are built into the program, and every Russian source text has its
// English (an entry lupdate added but nobody translated would show Russian in English).
TEST(ProgramTranslations, EnglishBuiltInAndComplete) {
  QTranslator english;
  ASSERT_TRUE(LoadProgramEnglishTexts(english));
  EXPECT_EQ(english.language(), QStringLiteral("en_GB"));
  EXPECT_EQ(english.translate("TForm1", "Выход"), QStringLiteral("Exit"));

  QFile ts(QStringLiteral(VUSKO2_TRANSLATIONS_DIR "/vusko2_en.ts"));
  ASSERT_TRUE(ts.open(QIODevice::ReadOnly));
  QXmlStreamReader reader(&ts);
  QString context;
  QString source;
  QString comment;  // tells apart two texts with one source, like the peak and the swing
  int messages = 0;
  while (!reader.atEnd()) {
    reader.readNext();
    if (!reader.isStartElement()) continue;
    if (reader.name() == QLatin1String("name")) context = reader.readElementText();
    if (reader.name() == QLatin1String("message")) comment.clear();
    if (reader.name() == QLatin1String("source")) source = reader.readElementText();
    if (reader.name() == QLatin1String("comment")) comment = reader.readElementText();
    if (reader.name() != QLatin1String("translation")) continue;
    ++messages;
    const bool unfinished =
        reader.attributes().value(QLatin1String("type")) == QLatin1String("unfinished");
    const QString translation = reader.readElementText();
    EXPECT_FALSE(unfinished || translation.isEmpty()) << source.toStdString();
    EXPECT_EQ(english.translate(context.toUtf8().constData(), source.toUtf8().constData(),
                                comment.isEmpty() ? nullptr : comment.toUtf8().constData()),
              translation)
        << source.toStdString();
  }
  EXPECT_FALSE(reader.hasError()) << reader.errorString().toStdString();
  EXPECT_GT(messages, 0);
}

}  // namespace

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  // Also when ctest lists the tests, which it does without the tests' environment.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  return RUN_ALL_TESTS();
}
