#include "platform/WineRegistryFile.h"

#include <QByteArrayView>
#include <QStringList>
#include <QStringView>
#include <cctype>
#include <cstring>
#include <optional>

namespace velvane::platform {
namespace {

const QLatin1String kFileHeader("WINE REGISTRY Version 2");

// Hands out the file's lines one at a time, without their line ends (CRLF is accepted).
// Lines stay bytes until one is needed as text: a prefix's system.reg runs to megabytes, and
// most of its lines belong to other keys.
class Lines {
 public:
  explicit Lines(const QByteArray& fileText) : bytes_(fileText) {}

  bool Next(QByteArrayView& line) {
    if (pos_ >= bytes_.size()) return false;
    qsizetype end = bytes_.indexOf('\n', pos_);
    if (end < 0) end = bytes_.size();
    line = QByteArrayView(bytes_).sliced(pos_, end - pos_);
    if (line.endsWith('\r')) line.chop(1);
    pos_ = end + 1;
    return true;
  }

 private:
  const QByteArray& bytes_;
  qsizetype pos_ = 0;
};

// The first character of a line after its leading blanks, or 0 for a blank line.
char FirstCharacter(QByteArrayView line) {
  for (char c : line) {
    if (c != ' ' && c != '\t') return c;
  }
  return 0;
}

QStringView TrimmedLeft(QStringView text) {
  qsizetype i = 0;
  while (i < text.size() && text[i].isSpace()) ++i;
  return text.mid(i);
}

// A line as text, without its leading blanks.
QString LineText(QByteArrayView line) { return TrimmedLeft(QString::fromUtf8(line)).toString(); }

int HexValue(QChar c) {
  const char16_t u = c.unicode();
  if (u >= u'0' && u <= u'9') return u - u'0';
  if (u >= u'a' && u <= u'f') return u - u'a' + 10;
  if (u >= u'A' && u <= u'F') return u - u'A' + 10;
  return -1;
}

// Decodes one character of an escaped text at `pos` and moves past it. Key names, value
// names and string data share these escapes: \\ and \" (and any other escaped character)
// stand for themselves, \a \b \t \n \v \f \r \e for control characters, \ with up to 3
// octal digits and \x with up to 4 hex digits for one UTF-16 code unit each (so a
// character beyond the BMP is two escapes).
char16_t DecodeOne(QStringView text, qsizetype& pos) {
  const char16_t c = text[pos++].unicode();
  if (c != u'\\' || pos >= text.size()) return c;
  const char16_t e = text[pos++].unicode();
  switch (e) {
    case u'a':
      return 0x07;
    case u'b':
      return 0x08;
    case u't':
      return 0x09;
    case u'n':
      return 0x0A;
    case u'v':
      return 0x0B;
    case u'f':
      return 0x0C;
    case u'r':
      return 0x0D;
    case u'e':
      return 0x1B;
    case u'x': {
      int value = 0;
      int digits = 0;
      while (digits < 4 && pos < text.size() && HexValue(text[pos]) >= 0) {
        value = value * 16 + HexValue(text[pos++]);
        ++digits;
      }
      return digits > 0 ? char16_t(value) : e;
    }
    default: {
      if (e < u'0' || e > u'7') return e;
      int value = e - u'0';
      for (int digits = 1; digits < 3 && pos < text.size() && text[pos] >= QLatin1Char('0') &&
                           text[pos] <= QLatin1Char('7');
           ++digits) {
        value = value * 8 + (text[pos++].unicode() - u'0');
      }
      return char16_t(value);
    }
  }
}

// The escaped text from `pos` to the first unescaped `end`; `pos` moves past `end`.
std::optional<QString> Unescape(QStringView text, qsizetype& pos, QChar end) {
  QString out;
  while (pos < text.size()) {
    if (text[pos] == end) {
      ++pos;
      return out;
    }
    out += QChar(DecodeOne(text, pos));
  }
  return std::nullopt;
}

// Letter case is ignored one UTF-16 code unit at a time, as Wine compares names.
char16_t Folded(char16_t c) {
  if (c < 0x80) return c >= u'A' && c <= u'Z' ? char16_t(c + 32) : c;
  return QChar(c).toCaseFolded().unicode();
}

QString Folded(const QString& text) {
  QString folded = text;
  for (QChar& c : folded) c = QChar(Folded(c.unicode()));
  return folded;
}

// A key path compared the registry's way: letter case ignored, empty components dropped.
QString FoldedPath(const QString& path) {
  return Folded(path.split(QLatin1Char('\\'), Qt::SkipEmptyParts).join(QLatin1Char('\\')));
}

enum class KeyMatch { Same, Below, Other };

// Compares the key of a line "[Software\\EA GAMES\\The Sims 2] 1700000000" with a folded
// path, decoding only as far as they agree: a registry file has tens of thousands of keys.
KeyMatch MatchKeyLine(QStringView line, const QString& wanted) {
  qsizetype pos = 1;  // after "["
  qsizetype matched = 0;
  bool afterSeparator = true;  // leading and doubled separators count for nothing
  bool separatorDue = false;
  while (pos < line.size()) {
    if (line[pos] == QLatin1Char(']')) {
      return matched == wanted.size() ? KeyMatch::Same : KeyMatch::Other;
    }
    const char16_t c = Folded(DecodeOne(line, pos));
    if (c == u'\\') {
      if (!afterSeparator) separatorDue = true;
      afterSeparator = true;
      continue;
    }
    if (separatorDue) {
      if (matched == wanted.size()) return KeyMatch::Below;
      if (wanted[matched] != QLatin1Char('\\')) return KeyMatch::Other;
      ++matched;
      separatorDue = false;
    }
    afterSeparator = false;
    if (matched >= wanted.size() || wanted[matched].unicode() != c) return KeyMatch::Other;
    ++matched;
  }
  return KeyMatch::Other;  // no closing bracket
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

// A key whose last name is plain printable ASCII is written as it is spelled (letter case
// aside), in its own section line and in those of its sub-keys. A file without that text
// cannot hold the key: most prefixes hold no key of the game, and this spares reading their
// megabytes line by line.
bool MayHoldKey(const QByteArray& fileText, const QString& keyPath) {
  const QString last = keyPath.section(QLatin1Char('\\'), -1, -1, QString::SectionSkipEmpty);
  if (last.isEmpty()) return true;
  for (const QChar c : last) {
    const char16_t u = c.unicode();
    // Wine escapes these in key names.
    if (u < 0x20 || u > 0x7e || u == u'\\' || u == u'"' || u == u'[' || u == u']') return true;
  }
  // Found from a character that has no letter case (a digit, else a blank), which memchr
  // finds fast; a name without one is looked for line by line.
  const QByteArray name = last.toLatin1().toLower();
  qsizetype anchor = -1;
  for (qsizetype i = 0; i < name.size() && (anchor < 0 || !std::isdigit(uchar(name[anchor])));
       ++i) {
    if (std::isdigit(uchar(name[i])) || (anchor < 0 && name[i] == ' ')) anchor = i;
  }
  if (anchor < 0) return true;
  const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? char(c + 32) : c; };
  const char* const begin = fileText.constData();
  const char* const end = begin + fileText.size();
  for (const char* p = begin + anchor; p < end;) {
    p = static_cast<const char*>(std::memchr(p, name[anchor], size_t(end - p)));
    if (!p) return false;
    const char* const start = p - anchor;
    if (end - start >= name.size()) {
      qsizetype i = 0;
      while (i < name.size() && lower(start[i]) == name[i]) ++i;
      if (i == name.size()) return true;
    }
    ++p;
  }
  return false;
}

bool HasFileHeader(Lines& lines) {
  QByteArrayView line;
  return lines.Next(line) && line.trimmed() == QByteArrayView(kFileHeader);
}

}  // namespace

RegistryLookup LookUpRegistryValue(const QByteArray& fileText, const QString& keyPath,
                                   const QString& valueName) {
  RegistryLookup result;
  Lines lines(fileText);
  if (!HasFileHeader(lines) || !MayHoldKey(fileText, keyPath)) return result;
  const QString wantedKey = FoldedPath(keyPath);
  const QString wantedValue = Folded(valueName);

  bool inKey = false;
  QByteArrayView raw;
  while (lines.Next(raw)) {
    const char first = FirstCharacter(raw);
    if (first == '[') {
      // A key may appear in several sections; they add up.
      inKey = MatchKeyLine(LineText(raw), wantedKey) == KeyMatch::Same;
      result.keyFound = result.keyFound || inKey;
      continue;
    }
    // Comments (;), options (#time, #class, #link), and values of other keys.
    if (!inKey || (first != '"' && first != '@')) continue;
    const QString line = LineText(raw);
    qsizetype pos = 1;
    QString name;
    if (first == '"') {
      const std::optional<QString> quoted = Unescape(line, pos, QLatin1Char('"'));
      if (!quoted) continue;
      name = *quoted;
    }
    QStringView rest = TrimmedLeft(QStringView(line).mid(pos));
    if (!rest.startsWith(QLatin1Char('='))) continue;
    rest = TrimmedLeft(rest.mid(1));

    // Long hex data goes on over several lines, each but the last ending in a backslash.
    QString data = rest.toString();
    if (rest.startsWith(QLatin1String("hex"))) {
      while (data.trimmed().endsWith(QLatin1Char('\\')) && lines.Next(raw)) {
        data = data.trimmed();
        data.chop(1);
        data += LineText(raw).trimmed();
      }
    }
    if (Folded(name) != wantedValue) continue;
    if (const std::optional<QString> decoded = DecodeData(data)) {
      result.valueFound = true;
      result.data = *decoded;
    }
  }
  return result;
}

bool RegistryHasKey(const QByteArray& fileText, const QString& keyPath) {
  Lines lines(fileText);
  if (!HasFileHeader(lines) || !MayHoldKey(fileText, keyPath)) return false;
  const QString wanted = FoldedPath(keyPath);
  QByteArrayView raw;
  while (lines.Next(raw)) {
    if (FirstCharacter(raw) == '[' && MatchKeyLine(LineText(raw), wanted) != KeyMatch::Other) {
      return true;
    }
  }
  return false;
}

}  // namespace velvane::platform
