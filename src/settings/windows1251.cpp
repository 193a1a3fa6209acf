#include "windows1251.h"

#include <QHash>
#include <QStringDecoder>
#include <QStringEncoder>

namespace {

constexpr char kCodePage[] = "windows-1251";
constexpr char kReplacement = '?';

// The length of the character that starts at `index`: two for a surrogate pair, else one.
qsizetype CharacterLength(QStringView text, qsizetype index) {
  if (text[index].isHighSurrogate() && index + 1 < text.size() &&
      text[index + 1].isLowSurrogate()) {
    return 2;
  }
  return 1;
}

}  // namespace

QString DecodeWindows1251(const QByteArray& bytes) {
  QStringDecoder decoder(kCodePage, QStringConverter::Flag::Stateless);
  Q_ASSERT(decoder.isValid());
  return decoder.decode(bytes);
}

QByteArray EncodeWindows1251(QStringView text) {
  QStringEncoder encoder(kCodePage, QStringConverter::Flag::Stateless);
  Q_ASSERT(encoder.isValid());
  QByteArray bytes = encoder.encode(text);
  if (!encoder.hasError()) {
    return bytes;
  }
  // Some character has no byte in the code page, and the converter's own substitute (SUB,
  // byte 26) would read back as a control character. Encode character by character and put
  // "?" for each one that does not convert. A converter that has met an error cannot be
  // reused, so each distinct character gets a fresh one, and its byte is remembered.
  QHash<char32_t, char> byteOf;
  bytes.clear();
  bytes.reserve(text.size());
  for (qsizetype i = 0; i < text.size();) {
    const QStringView character = text.sliced(i, CharacterLength(text, i));
    i += character.size();
    const char32_t key = character.size() == 2 ? QChar::surrogateToUcs4(character[0], character[1])
                                               : char32_t{character[0].unicode()};
    auto known = byteOf.constFind(key);
    if (known == byteOf.cend()) {
      QStringEncoder single(kCodePage, QStringConverter::Flag::Stateless);
      const QByteArray one = single.encode(character);
      known = byteOf.insert(key, single.hasError() || one.size() != 1 ? kReplacement : one[0]);
    }
    bytes.append(*known);
  }
  return bytes;
}
