#include "GuiTestSupport.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QtEndian>
#include <utility>

#include "collection/PosterNames.h"
#include "picture/PictureReader.h"
#include "poster/TemplateLayout.h"

namespace velvane::test {

void ScriptedPrompter::Inform(const QString& text, Icon icon) {
  asked.append({text, false, icon, DefaultAnswer::Yes});
}

bool ScriptedPrompter::Confirm(const QString& text, DefaultAnswer defaultAnswer) {
  asked.append({text, true, Icon::None, defaultAnswer});
  if (whileAsking) std::exchange(whileAsking, nullptr)();
  return answers.isEmpty() ? false : answers.takeFirst();
}

QStringList ScriptedPrompter::Texts() const {
  QStringList texts;
  for (const Asked& a : asked) texts << a.text;
  return texts;
}

QString FakeFileDialog::ShowOpen(QWidget*, const QString& description, const QString& pattern) {
  filters << description + QLatin1Char('|') + pattern;
  return nextFileName;
}

QByteArray StandInTexture() {
  QByteArray bytes(layout::kMinTextureFileSize, '\x5a');
  auto put = [&](int offset, quint32 value) {
    qToLittleEndian<quint32>(value, bytes.data() + offset);
  };
  bytes.replace(0, 4, "DDS ");
  put(4, 124);
  put(12, 512);
  put(16, 256);
  put(80, 0x4);
  bytes.replace(84, 4, "DXT5");
  return bytes;
}

QByteArray ReadAll(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return {};
  return file.readAll();
}

Workbench::Workbench() : settings(root_.filePath(QStringLiteral("settings"))) {
  QDir root(root_.path());
  root.mkpath(QStringLiteral("app"));
  root.mkpath(QStringLiteral("downloads"));
  root.mkpath(QStringLiteral("settings"));

  // The converter's command line is "patcher4 wfx1.bmp dxt5 wfx1.dds", run in the
  // application folder; this one copies a prepared texture to its third argument.
  const QString converter = AppFile(QStringLiteral("patcher4"));
  WriteFile(converter, QByteArrayLiteral(
                           "#!/bin/sh\n"
                           "n=0\n"
                           "while [ -e hold ] && [ $n -lt 1000 ]; do sleep 0.01; n=$((n+1)); done\n"
                           "cp texture.fixture \"$3\"\n"));
  QFile::setPermissions(converter, QFile::permissions(converter) | QFile::ExeOwner);
  WriteFile(AppFile(QStringLiteral("texture.fixture")), StandInTexture());
  QFile::copy(QStringLiteral(TEMPLATE_PACKAGE), AppFile(QStringLiteral("templateposter.package")));

  loaded.downloadFolder = downloadFolder();
  for (int n = 1; n <= 10; ++n) {
    loaded.funItems << QString::number(n);
    loaded.roomItems << QString::number(n);
    loaded.slotItems << QString::number(n).rightJustified(2, QLatin1Char('0'));
  }
}

QString Workbench::postersFolder() const { return PostersFolder(downloadFolder()); }

QString Workbench::AppFile(const QString& name) const { return QDir(appFolder()).filePath(name); }

QString Workbench::PosterFile(const QString& name) const { return postersFolder() + name; }

QString Workbench::WritePicture(const QString& name, int width, int height,
                                const QColor& colour) const {
  QImage image(width, height, QImage::Format_RGB32);
  image.fill(colour);
  const QString path = root_.filePath(name);
  image.save(path, "BMP");
  return path;
}

QString Workbench::WriteFile(const QString& path, const QByteArray& bytes) const {
  QDir().mkpath(QFileInfo(path).path());
  QFile file(path);
  file.open(QIODevice::WriteOnly | QIODevice::Truncate);
  file.write(bytes);
  return path;
}

QStringList Workbench::PosterFiles() const {
  return QDir(postersFolder()).entryList(QDir::Files | QDir::Hidden, QDir::Name);
}

void Workbench::HoldConverter(bool hold) const {
  const QString path = AppFile(QStringLiteral("hold"));
  if (hold) {
    WriteFile(path, {});
  } else {
    QFile::remove(path);
  }
}

Form1Context Workbench::Context() {
  Form1Context context;
  context.appFolder = appFolder();
  context.settings = &settings;
  context.prompter = &prompter;
  context.fileDialog = &fileDialog;
  context.shell = &shell;
  context.measure = MeasurePicture;
  context.webSite = QStringLiteral("http://velvane.example/");
  context.startUp = [this] { return loaded; };
  context.switchPosters = [this](int state, const QString& folder) {
    switchCalls.append({state, folder});
    return switchFailures;
  };
  return context;
}

}  // namespace velvane::test
