#include "platform/WineRegistryFile.h"

#include <QStringList>
#include <QStringView>
#include <optional>

namespace velvane::platform {
namespace {

const QLatin1String kFileHeader("WINE REGISTRY Version 2");

// Hands out the file's lines one at a time, without their line ends (CRLF is accepted).
class Lines {
 public:
  explicit Lines(const QByteArray& fileText) : text_(QString::fromUtf8(fileText)) {}

  bool Next(QStringView& line) {
    if (pos_ >= text_.size()) return false;
    qsizetype end = text_.indexOf(QLatin1Char('\n'), pos_);
    if (end < 0) end = text_.size();
    line = QStringView(text_).mid(pos_, end - pos_);
    if (line.endsWith(QLatin1Char('\r'))) line.chop(1);
    pos_ = end + 1;
    return true;
  }

 private:
  QString text_;
  qsizetype pos_ = 0;
};

QStringView TrimmedLeft(QStringView text) {
  qsizetype i = 0;
  while (i < text.size() && text[i].isSpace()) ++i;
  return text.mid(i);
}

int HexValue(QChar c) {
  const char16_t u = c.unicode();
  if (u >= u'0' && u <= u'9') return u - u'0';
  if (u >= u'a' && u <= u'f') return u - u'a' + 10;
  if (u >= u'A' && u <= u'F') return u - u'A' + 10;
  return -1;
}

// Decodes the escaped text that starts at `pos` and ends at the first unescaped `end`, and
// moves `pos` past `end`. Key names, value names and string data share these escapes:
// \\ and \" (and any other escaped character) stand for themselves, \a \b \t \n \v \f \r \e
// for control characters, \ with up to 3 octal digits and \x with up to 4 hex digits for
// one UTF-16 code unit each (so a character beyond the BMP is two escapes).
std::optional<QString> Unescape(QStringView text, qsizetype& pos, QChar end) {
  QString out;
  while (pos < text.size()) {
    const QChar c = text[pos++];
    if (c == end) return out;
    if (c != QLatin1Char('\\')) {
      out += c;
      continue;
    }
    if (pos >= text.size()) break;
    const QChar e = text[pos++];
    switch (e.unicode()) {
      case u'a':
        out += QChar(0x07);
        break;
      case u'b':
        out += QChar(0x08);
        break;
      case u't':
        out += QChar(0x09);
        break;
      case u'n':
        out += QChar(0x0A);
        break;
      case u'v':
        out += QChar(0x0B);
        break;
      case u'f':
        out += QChar(0x0C);
        break;
      case u'r':
        out += QChar(0x0D);
        break;
      case u'e':
        out += QChar(0x1B);
        break;
      case u'x': {
        int value = 0;
        int digits = 0;
        while (digits < 4 && pos < text.size() && HexValue(text[pos]) >= 0) {
          value = value * 16 + HexValue(text[pos++]);
          ++digits;
        }
        out += digits > 0 ? QChar(char16_t(value)) : e;
        break;
      }
      default:
        if (e >= QLatin1Char('0') && e <= QLatin1Char('7')) {
          int value = e.unicode() - u'0';
          for (int digits = 1; digits < 3 && pos < text.size() && text[pos] >= QLatin1Char('0') &&
                               text[pos] <= QLatin1Char('7');
               ++digits) {
            value = value * 8 + (text[pos++].unicode() - u'0');
          }
          out += QChar(char16_t(value));
        } else {
          out += e;
        }
    }
  }
  return std::nullopt;
}

// A key path compared the registry's way: letter case ignored, empty components dropped.
QString FoldedPath(const QString& path) {
  return path.split(QLatin1Char('\\'), Qt::SkipEmptyParts).join(QLatin1Char('\\')).toCaseFolded();
}

// The path of a key line "[Software\\EA GAMES\\The Sims 2] 1700000000", folded.
std::optional<QString> FoldedKeyOfLine(QStringView line) {
  qsizetype pos = 1;
  const std::optional<QString> path = Unescape(line, pos, QLatin1Char(']'));
  if (!path) return std::nullopt;
  return FoldedPath(*path);
}

// "01,02,\" continued on the next lines: comma-separated hex bytes.
QByteArray HexBytes(QStringView text) {
  QByteArray bytes;
  for (QStringView part : text.split(QLatin1Char(','))) {
    part = part.trimmed();
    if (part.isEmpty()) continue;
    bool ok = false;
    const uint value = part.toUInt(&ok, 16);
    if (!ok || value > 0xFF) return {};
    bytes += char(value);
  }
  return bytes;
}

QString TextFromUtf16Le(const QByteArray& bytes) {
  QString text;
  for (qsizetype i = 0; i + 1 < bytes.size(); i += 2) {
    text += QChar(char16_t(quint8(bytes[i]) | (quint8(bytes[i + 1]) << 8)));
  }
  return text;
}

// The data of a value line, after the "=". Text comes back with its terminating NUL.
std::optional<QString> DecodeData(QStringView data) {
  data = data.trimmed();
  if (data.startsWith(QLatin1String("str"))) {
    // str:"..." (REG_SZ), str(2):"..." (REG_EXPAND_SZ), str(7):"..." (REG_MULTI_SZ)
    const qsizetype colon = data.indexOf(QLatin1Char(':'));
    if (colon < 0) return std::nullopt;
    data = data.mid(colon + 1);
  }
  if (data.startsWith(QLatin1Char('"'))) {
    qsizetype pos = 1;
    std::optional<QString> text = Unescape(data, pos, QLatin1Char('"'));
    if (!text) return std::nullopt;
    return *text + QChar(0);
  }
  if (data.startsWith(QLatin1String("dword:"))) {
    bool ok = false;
    const quint32 value = data.mid(6).toUInt(&ok, 16);
    if (!ok) return std::nullopt;
    QString bytes;
    for (int shift = 0; shift < 32; shift += 8) bytes += QChar(char16_t((value >> shift) & 0xFF));
    return bytes;
  }
  if (data.startsWith(QLatin1String("hex"))) {
    // hex:.. is REG_BINARY; hex(N):.. any type N (hexadecimal), its bytes as they are stored.
    int type = 3;
    const qsizetype colon = data.indexOf(QLatin1Char(':'));
    if (colon < 0) return std::nullopt;
    if (data.mid(3, 1) == QLatin1String("(")) {
      bool ok = false;
      type = data.mid(4, colon - 5).toInt(&ok, 16);
      if (!ok || data[colon - 1] != QLatin1Char(')')) return std::nullopt;
    }
    const QByteArray bytes = HexBytes(data.mid(colon + 1));
    // Text types stored as bytes are UTF-16 and carry their own NUL.
    if (type == 1 || type == 2 || type == 7) return TextFromUtf16Le(bytes);
    return QString::fromLatin1(bytes);
  }
  return std::nullopt;
}

bool HasFileHeader(Lines& lines) {
  QStringView line;
  return lines.Next(line) && line.trimmed() == kFileHeader;
}

}  // namespace

RegistryLookup LookUpRegistryValue(const QByteArray& fileText, const QString& keyPath,
                                   const QString& valueName) {
  RegistryLookup result;
  Lines lines(fileText);
  if (!HasFileHeader(lines)) return result;
  const QString wantedKey = FoldedPath(keyPath);
  const QString wantedValue = valueName.toCaseFolded();

  bool inKey = false;
  QStringView line;
  while (lines.Next(line)) {
    line = TrimmedLeft(line);
    if (line.isEmpty()) continue;
    if (line.front() == QLatin1Char('[')) {
      // A key may appear in several sections; they add up.
      const std::optional<QString> key = FoldedKeyOfLine(line);
      inKey = key && *key == wantedKey;
      result.keyFound = result.keyFound || inKey;
      continue;
    }
    // Comments (;), options (#time, #class, #link), and values of other keys.
    if (!inKey) continue;
    qsizetype pos = 1;
    QString name;
    if (line.front() == QLatin1Char('"')) {
      const std::optional<QString> quoted = Unescape(line, pos, QLatin1Char('"'));
      if (!quoted) continue;
      name = *quoted;
    } else if (line.front() != QLatin1Char('@')) {
      continue;
    }
    QStringView rest = TrimmedLeft(line.mid(pos));
    if (!rest.startsWith(QLatin1Char('='))) continue;
    rest = TrimmedLeft(rest.mid(1));

    // Long hex data goes on over several lines, each but the last ending in a backslash.
    QString data = rest.toString();
    if (rest.startsWith(QLatin1String("hex"))) {
      QStringView next;
      while (data.trimmed().endsWith(QLatin1Char('\\')) && lines.Next(next)) {
        data = data.trimmed();
        data.chop(1);
        data += next.trimmed();
      }
    }
    if (name.toCaseFolded() != wantedValue) continue;
    if (const std::optional<QString> decoded = DecodeData(data)) {
      result.valueFound = true;
      result.data = *decoded;
    }
  }
  return result;
}

bool RegistryHasKey(const QByteArray& fileText, const QString& keyPath) {
  Lines lines(fileText);
  if (!HasFileHeader(lines)) return false;
  const QString wanted = FoldedPath(keyPath);
  const QString below = wanted + QLatin1Char('\\');
  QStringView line;
  while (lines.Next(line)) {
    line = TrimmedLeft(line);
    if (!line.startsWith(QLatin1Char('['))) continue;
    const std::optional<QString> key = FoldedKeyOfLine(line);
    if (key && (*key == wanted || key->startsWith(below))) return true;
  }
  return false;
}

}  // namespace velvane::platform
