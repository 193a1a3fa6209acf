/*
 * Turns a drawing into a palette image and lays an image out as the bytes of a BMP file.
 * ReduceColours counts the pixels of each colour, gives the background entry 0, fills the other
 * entries with the remaining colours or, if they are too many, with the averages from MedianCut,
 * and then maps the pixels to their nearest entry. BmpFile takes such an image, or any image at 24
 * bits, and writes headers, palette and rows in the order the format fixes. Both answer unusable
 * input with an empty result, and BmpFile accepts a null image, so the two can be chained.
 */
#include "palette_bmp.h"

#include <QtEndian>
#include <algorithm>
#include <array>
#include <map>
#include <vector>

namespace {

struct Weighted {
  QRgb colour;
  long long count;
};

int Channel(QRgb c, int channel) {
  return channel == 0 ? qRed(c) : channel == 1 ? qGreen(c) : qBlue(c);
}

// One box of the median cut: a set of colours and the channel on which it spreads most.
struct Box {
  std::vector<Weighted> colours;
  int widest = 0;
  int range = 0;

  // Has to run again whenever `colours` changes. On equal spreads the earlier channel wins, red
  // before green before blue; a single colour leaves the range at 0.
  void Measure() {
    range = 0;
    for (int channel = 0; channel < 3; ++channel) {
      int low = 255, high = 0;
      for (const Weighted& w : colours) {
        low = std::min(low, Channel(w.colour, channel));
        high = std::max(high, Channel(w.colour, channel));
      }
      if (high - low > range) {
        range = high - low;
        widest = channel;
      }
    }
  }

  // Weighted by pixel count, so common colours pull harder. Half the total is added to round to
  // nearest: three pixels of 10 and one of 20 give (50 + 2) / 4 = 13. An empty box would divide by
  // zero.
  QRgb Mean() const {
    std::array<long long, 3> sum{};
    long long total = 0;
    for (const Weighted& w : colours) {
      for (int channel = 0; channel < 3; ++channel)
        sum[channel] += Channel(w.colour, channel) * w.count;
      total += w.count;
    }
    auto mean = [&](int channel) { return static_cast<int>((sum[channel] + total / 2) / total); };
    return qRgb(mean(0), mean(1), mean(2));
  }
};

// Splits the colours into at most `wanted` boxes, always cutting the box that spreads
// most at the middle of its widest channel, so that the blends along an edge between two
// flat colours get evenly spaced steps.
std::vector<QRgb> MedianCut(std::vector<Weighted> colours, int wanted) {
  std::vector<Box> boxes;
  if (colours.empty() || wanted <= 0) return {};
  boxes.push_back({std::move(colours)});
  boxes.back().Measure();
  while (static_cast<int>(boxes.size()) < wanted) {
    auto widest = std::max_element(boxes.begin(), boxes.end(),
                                   [](const Box& a, const Box& b) { return a.range < b.range; });
    // The colours are distinct, so a range of 0 here means one colour in each box: nothing is left
    // to cut, and the palette stays shorter than wanted.
    if (widest->range == 0) break;
    Box& box = *widest;
    const int channel = box.widest;
    int low = 255, high = 0;
    for (const Weighted& w : box.colours) {
      low = std::min(low, Channel(w.colour, channel));
      high = std::max(high, Channel(w.colour, channel));
    }
    // With low < high the middle is at least low and below high, so neither half is empty. From 10
    // to 13 the middle is 11: 10 and 11 stay, 12 and 13 move.
    const int middle = (low + high) / 2;
    Box upper;
    auto split = std::partition(box.colours.begin(), box.colours.end(), [&](const Weighted& w) {
      return Channel(w.colour, channel) <= middle;
    });
    upper.colours.assign(split, box.colours.end());
    box.colours.erase(split, box.colours.end());
    box.Measure();
    upper.Measure();
    // May reallocate `boxes` and leave `box` and `widest` dangling, so it comes last in the round.
    boxes.push_back(std::move(upper));
  }
  std::vector<QRgb> palette;
  for (const Box& box : boxes) palette.push_back(box.Mean());
  return palette;
}

// Squared, which is enough for comparing, and at most 3 * 255 * 255 = 195075, well within an int.
// Alpha does not count.
int Distance(QRgb a, QRgb b) {
  const int r = qRed(a) - qRed(b), g = qGreen(a) - qGreen(b), bl = qBlue(a) - qBlue(b);
  return r * r + g * g + bl * bl;
}

void Put16(QByteArray& out, quint16 value) {
  const quint16 le = qToLittleEndian(value);
  out.append(reinterpret_cast<const char*>(&le), 2);
}

void Put32(QByteArray& out, quint32 value) {
  const quint32 le = qToLittleEndian(value);
  out.append(reinterpret_cast<const char*>(&le), 4);
}

}  // namespace

QImage ReduceColours(const QImage& image, int colours) {
  if (image.isNull() || colours < 2 || colours > 256) return {};
  const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
  // The top byte is forced to opaque here and at each later lookup, so that equal colours are
  // equal as whole numbers.
  const QRgb background = rgb.pixel(0, rgb.height() - 1) | 0xff000000u;

  std::map<QRgb, long long> histogram;  // ordered, so the palette does not vary between runs
  for (int y = 0; y < rgb.height(); ++y) {
    const auto* line = reinterpret_cast<const QRgb*>(rgb.constScanLine(y));
    for (int x = 0; x < rgb.width(); ++x) ++histogram[line[x] | 0xff000000u];
  }
  std::vector<Weighted> others;
  for (const auto& [colour, count] : histogram) {
    if (colour != background) others.push_back({colour, count});
  }

  QList<QRgb> palette{background};
  // The background has taken one entry: of 16, 15 are left, so 15 other colours are kept exactly
  // and 16 are cut down to 15.
  if (static_cast<int>(others.size()) < colours) {
    for (const Weighted& w : others) palette.append(w.colour);
  } else {
    for (QRgb c : MedianCut(std::move(others), colours - 1)) palette.append(c);
  }

  // Worked out once for each distinct colour, not for each pixel. On a tie the lower entry wins.
  std::map<QRgb, int> nearest;
  for (const auto& entry : histogram) {
    const QRgb colour = entry.first;
    int best = 0;
    for (int i = 1; i < palette.size(); ++i) {
      if (Distance(colour, palette[i]) < Distance(colour, palette[best])) best = i;
    }
    nearest[colour] = colour == background ? 0 : best;
  }

  QImage indexed(rgb.size(), QImage::Format_Indexed8);
  indexed.setColorTable(palette);
  for (int y = 0; y < rgb.height(); ++y) {
    const auto* line = reinterpret_cast<const QRgb*>(rgb.constScanLine(y));
    uchar* out = indexed.scanLine(y);
    for (int x = 0; x < rgb.width(); ++x)
      out[x] = static_cast<uchar>(nearest[line[x] | 0xff000000u]);
  }
  return indexed;
}

QByteArray BmpFile(const QImage& image, int bits) {
  if (image.isNull()) return {};
  const bool indexed = bits == 4 || bits == 8;
  if (!indexed && bits != 24) return {};
  if (indexed && (image.format() != QImage::Format_Indexed8 || image.colorCount() > (1 << bits)))
    return {};
  const QImage rgb = indexed ? image : image.convertToFormat(QImage::Format_RGB32);

  const int width = image.width(), height = image.height();
  // Rows are padded to whole groups of 4 bytes: 253 pixels at 4 bits fill 127 bytes and take 128.
  const int rowBytes = ((width * bits + 31) / 32) * 4;
  const int paletteEntries = indexed ? 1 << bits : 0;
  // File header, info header, then 4 bytes an entry: 118 for 16 colours, 54 without a palette.
  const quint32 dataOffset = 14 + 40 + 4 * paletteEntries;
  const quint32 dataSize = static_cast<quint32>(rowBytes) * height;

  QByteArray out;
  out.append("BM");
  Put32(out, dataOffset + dataSize);
  Put32(out, 0);
  Put32(out, dataOffset);
  Put32(out, 40);
  Put32(out, width);
  Put32(out, height);  // positive: rows stored bottom-up
  Put16(out, 1);
  Put16(out, bits);
  Put32(out, 0);  // no compression
  Put32(out, dataSize);
  Put32(out, 3780);  // 96 dots per inch
  Put32(out, 3780);
  Put32(out, paletteEntries);
  Put32(out, 0);
  for (int i = 0; i < paletteEntries; ++i) {
    // The header promises the full palette, so missing entries are written as black; leaving them
    // out would shift the pixel data.
    const QRgb c = i < image.colorCount() ? image.color(i) : qRgb(0, 0, 0);
    out.append(static_cast<char>(qBlue(c)));
    out.append(static_cast<char>(qGreen(c)));
    out.append(static_cast<char>(qRed(c)));
    out.append('\0');
  }
  for (int y = height - 1; y >= 0; --y) {
    // The zeros serve as the padding, and the 4-bit case relies on them when it ORs pixels in.
    QByteArray row(rowBytes, '\0');
    if (bits == 8) {
      std::copy_n(image.constScanLine(y), width, row.data());
    } else if (bits == 4) {
      const uchar* in = image.constScanLine(y);
      // The left pixel of a pair goes in the high half: 3 and 10 give 0x3A.
      for (int x = 0; x < width; ++x)
        row[x / 2] = static_cast<char>(row[x / 2] | (x % 2 == 0 ? in[x] << 4 : in[x]));
    } else {
      const auto* in = reinterpret_cast<const QRgb*>(rgb.constScanLine(y));
      for (int x = 0; x < width; ++x) {
        row[3 * x] = static_cast<char>(qBlue(in[x]));
        row[3 * x + 1] = static_cast<char>(qGreen(in[x]));
        row[3 * x + 2] = static_cast<char>(qRed(in[x]));
      }
    }
    out.append(row);
  }
  return out;
}
