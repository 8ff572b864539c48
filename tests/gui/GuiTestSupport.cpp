#include "GuiTestSupport.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QtEndian>
#include <utility>

#include "StandInConverter.h"
#include "collection/PosterFileNames.h"
#include "package/TemplateLayout.h"
#include "picture/PictureFitting.h"
#include "picture/PictureReader.h"

namespace velvane::test {

void ScriptedPrompter::Inform(const QString& text, Icon icon) {
  // Messages are recorded like questions but flagged as not questions; DefaultAnswer::Yes here
  // only fills the field.
  asked.append({text, false, icon, DefaultAnswer::Yes});
}

bool ScriptedPrompter::Confirm(const QString& text, DefaultAnswer defaultAnswer) {
  asked.append({text, true, Icon::None, defaultAnswer});
  // The hook runs at most once: exchange clears it before the call, so a question raised from
  // inside the hook does not run it again.
  if (whileAsking) std::exchange(whileAsking, nullptr)();
  // When the queue is empty the answer is "no", and the test is not failed.
  return answers.isEmpty() ? false : answers.takeFirst();
}

std::optional<FitAnswer> ScriptedPrompter::AskFit(const FitQuestion& question) {
  fitQuestions.append(question);
  if (whileAsking) std::exchange(whileAsking, nullptr)();
  // With no fit answer queued, the question counts as dismissed.
  return fitAnswers.isEmpty() ? std::nullopt : fitAnswers.takeFirst();
}

QStringList ScriptedPrompter::Texts() const {
  QStringList texts;
  for (const Asked& a : asked) texts << a.text;
  return texts;
}

QString FakeFileDialog::ShowOpen(QWidget*, const QString& filter) {
  // Each requested filter is kept so tests can check it; every call returns the same nextFileName.
  filters << filter;
  return nextFileName;
}

QByteArray StandInTexture() {
  // A texture of the smallest accepted size, filled with 0x5a; only the DDS fields the header
  // layout names are set: header size, height 512, width 256, the four-character-code flag and
  // DXT5.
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

namespace {

// The user's Documents folder as it lies inside the prefix, relative to the Workbench root.
const QString kDocuments = QStringLiteral("prefix/drive_c/users/player/Documents");
const QString kGameFolder = QStringLiteral("EA Games/The Sims 2");

#ifdef _WIN32
// Windows reads the game's values from its own registry; these tests answer for it with the
// values that the prefix below holds, so they never depend on this machine's registry.
class PrefixValues final : public platform::RegistryReader {
 public:
  explicit PrefixValues(QString documents) : documents_(std::move(documents)) {}
  QString ReadRegistryString(platform::RegistryRoot root, const QString&,
                             const QString& valueName) const override {
    // Current-user lookups answer only "Personal", with the prefix's Documents folder; other roots
    // answer "Displayname", in any letter case, with the game's name.
    const QString value =
        root == platform::RegistryRoot::CurrentUser
            ? (valueName == QLatin1String("Personal") ? documents_ : QString())
            : (valueName.compare(QLatin1String("Displayname"), Qt::CaseInsensitive) == 0
                   ? QStringLiteral("The Sims 2")
                   : QString());
    // A non-empty value is returned with one NUL character at its end; an empty value stays empty.
    return value.isEmpty() ? value : value + QChar(u'\0');
  }

 private:
  QString documents_;
};

std::unique_ptr<GameSystem> GameFor(const QString& prefix) {
  // The Documents path is given with native separators, as a Windows registry value would hold it.
  return NativeGameSystem(std::make_unique<PrefixValues>(QDir::toNativeSeparators(
                              prefix + QStringLiteral("/drive_c/users/player/Documents"))),
                          {});
}
#else
std::unique_ptr<GameSystem> GameFor(const QString& prefix) {
  // The game's folders are read from the prefix's registry files and drive links, which the
  // Workbench constructor writes.
  return WinePrefixGameSystem(prefix, {});
}
#endif

}  // namespace

Workbench::Workbench()
    : settings(root_.filePath(QStringLiteral("settings"))),
      game(GameFor(root_.filePath(QStringLiteral("prefix")))) {
  QDir root(root_.path());
  root.mkpath(QStringLiteral("app"));
  root.mkpath(QStringLiteral("settings"));
  // The game's own folder exists, as after its first start; its Downloads folder does not.
  root.mkpath(kDocuments + QLatin1Char('/') + kGameFolder);
  root.mkpath(QStringLiteral("prefix/dosdevices"));
  // Drive C: is a relative link to drive_c, laid out the way Wine arranges a prefix.
  QFile::link(QStringLiteral("../drive_c"), root_.filePath(QStringLiteral("prefix/dosdevices/c:")));
  // Wine's registry files, backslashes escaped as Wine writes them.
  WriteFile(root_.filePath(QStringLiteral("prefix/user.reg")), R"(WINE REGISTRY Version 2
#arch=win64

[Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\Shell Folders]
"Personal"="C:\\users\\player\\Documents"
)");
  WriteFile(root_.filePath(QStringLiteral("prefix/system.reg")), R"(WINE REGISTRY Version 2
#arch=win64

[Software\\Wow6432Node\\EA GAMES\\The Sims 2]
"DisplayName"="The Sims 2"
)");

  // The converter's command line is "patcher4 wfx1.bmp dxt5 wfx1.dds", run in the
  // application folder; this one copies a prepared texture to its third argument, once the
  // test lets go of it (HoldConverter).
  InstallStandInConverter(
      appFolder(), {QStringLiteral("wait-while hold"), QStringLiteral("copy texture.fixture $3")});
  WriteFile(AppFile(QStringLiteral("texture.fixture")), StandInTexture());
  // QFile::copy does not overwrite, so this only works into a fresh application folder.
  QFile::copy(QStringLiteral(TEMPLATE_PACKAGE), AppFile(QStringLiteral("templateposter.package")));
}

QString Workbench::downloadFolder() const {
  return root_.filePath(kDocuments + QLatin1Char('/') + kGameFolder + QStringLiteral("/Downloads"));
}

void Workbench::Store(const QString& key, const QString& value) {
  // Whether the setting was saved is ignored.
  static_cast<void>(settings.SaveSetting(setting::kApplication, setting::kSection, key, value));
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
  // Parent folders are created first; the file is then truncated and written, and the path is
  // returned for use in calls.
  QDir().mkpath(QFileInfo(path).path());
  QFile file(path);
  file.open(QIODevice::WriteOnly | QIODevice::Truncate);
  file.write(bytes);
  return path;
}

QStringList Workbench::PosterFiles() const {
  // Sorted by name, with hidden files included.
  return QDir(postersFolder()).entryList(QDir::Files | QDir::Hidden, QDir::Name);
}

void Workbench::HoldConverter(bool hold) const {
  const QString path = AppFile(QStringLiteral("hold"));
  // The converter's "wait-while hold" step waits while this file exists, so tests can see the
  // application with a conversion still running.
  if (hold) {
    WriteFile(path, {});
  } else {
    QFile::remove(path);
  }
}

MainWindowContext Workbench::Context() {
  // The settings, game, prompter, file dialog and shell are Workbench members passed by pointer,
  // not copied.
  MainWindowContext context;
  context.appFolder = appFolder();
  context.settings = &settings;
  context.game = game.get();
  context.prompter = &prompter;
  context.fileDialog = &fileDialog;
  context.shell = &shell;
  context.measure = MeasurePicture;
  context.fit = FitPictureFile;
  context.webSite = QStringLiteral("http://velvane.example/");
  return context;
}

}  // namespace velvane::test
