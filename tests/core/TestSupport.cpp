#include "TestSupport.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "StandInConverter.h"
#include "package/TemplateLayout.h"

namespace velvane::test {

void ScriptedPrompter::Inform(const QString& text, Icon icon) {
  // Messages are recorded with question set to false; the DefaultAnswer field keeps its default.
  shown.push_back({text, false, icon});
}

bool ScriptedPrompter::Confirm(const QString& text, DefaultAnswer defaultAnswer) {
  shown.push_back({text, true, Icon::None, defaultAnswer});
  // A question with no queued answer fails the test but still returns "no", so the code under test
  // carries on.
  if (answers.empty()) {
    ADD_FAILURE() << "unexpected question: " << text.toStdString();
    return false;
  }
  const bool answer = answers.front();
  answers.pop_front();
  return answer;
}

QStringList ScriptedPrompter::Texts() const {
  QStringList texts;
  for (const Shown& s : shown) texts << s.text;
  return texts;
}

QByteArray PatternBytes(int size, int seed) {
  QByteArray bytes(size, '\0');
  // The seed changes only the starting state; each step multiplies and adds, and the top byte of
  // the state becomes the next byte.
  quint32 x = 2166136261u ^ static_cast<quint32>(seed);
  for (int i = 0; i < size; ++i) {
    x = x * 1103515245u + 12345u;
    bytes[i] = static_cast<char>(x >> 24);
  }
  return bytes;
}

QByteArray ValidDds(int seed) {
  QByteArray dds = PatternBytes(174928, seed);
  auto put32 = [&dds](int offset, quint32 v) {
    // Writes v in little-endian order, as DDS header fields are stored.
    for (int i = 0; i < 4; ++i) dds[offset + i] = static_cast<char>(v >> (8 * i));
  };
  // Marks the file as DDS and sets, by the DDS header layout: header size 124, height 512, width
  // 256, the top level's byte count, a mip count of 10, pixel-format size 32, the
  // four-character-code flag 0x4, and DXT5.
  dds.replace(0, 4, "DDS ");
  put32(4, 124);
  put32(8, 0x000A1007);
  put32(12, 512);
  put32(16, 256);
  put32(20, layout::kTopLevelBytes);
  put32(28, 10);
  put32(76, 32);
  put32(80, 0x4);
  dds.replace(84, 4, "DXT5");
  return dds;
}

void WriteFile(const QString& path, const QByteArray& bytes) {
  QDir().mkpath(QFileInfo(path).absolutePath());
  QFile file(path);
  // ASSERT inside this void helper ends only the helper, not the calling test; the failure is
  // still recorded.
  ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate)) << path.toStdString();
  ASSERT_EQ(file.write(bytes), bytes.size());
}

QByteArray ReadFile(const QString& path) {
  QFile file(path);
  // A file that cannot be opened reads as empty, just like an empty file.
  if (!file.open(QIODevice::ReadOnly)) return {};
  return file.readAll();
}

Sandbox::Sandbox() {
  QDir(dir_.path()).mkpath(QStringLiteral("app"));
  // mkpath creates every folder on the way, so Downloads and its posters folder exist from the
  // start.
  QDir(dir_.path()).mkpath(QStringLiteral("EA Games/The Sims 2/Downloads/Velvane Posters"));
}

QString Sandbox::appFolder() const { return dir_.filePath(QStringLiteral("app")); }
QString Sandbox::downloadFolder() const {
  return dir_.filePath(QStringLiteral("EA Games/The Sims 2/Downloads"));
}
QString Sandbox::postersFolder() const {
  // Unlike the other folders, this one uses native separators and keeps a trailing one, so a file
  // name can be appended directly.
  return QDir::toNativeSeparators(downloadFolder() + QStringLiteral("/Velvane Posters/"));
}
QString Sandbox::appFile(const QString& name) const { return QDir(appFolder()).filePath(name); }

void Sandbox::SetConverter(const QStringList& steps) {
  ASSERT_TRUE(InstallStandInConverter(appFolder(), steps));
}

void Sandbox::SetConverterWriting(const QByteArray& dds) {
  WriteFile(appFile(QStringLiteral("fixture.dds")), dds);
  SetConverter({QStringLiteral("copy fixture.dds $3")});
}

QStringList Sandbox::ConverterRuns() const {
  // Each run is one line of the log; empty lines are dropped, and a missing log gives an empty
  // list.
  return QString::fromUtf8(ReadFile(appFile(QStringLiteral("converter.log"))))
      .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

QStringList Sandbox::PosterFiles() const {
  // Hidden files are included, so a name beginning with a dot, such as ".slot07.package", is
  // listed.
  QStringList files = QDir(postersFolder()).entryList(QDir::Files | QDir::Hidden);
  files.sort();
  return files;
}

}  // namespace velvane::test
