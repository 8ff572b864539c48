#pragma once

#include <QByteArray>
#include <QColor>
#include <QList>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QUrl>
#include <QWidget>
#include <functional>
#include <memory>

#include "app/MainWindow.h"
#include "app/OpenFileDialog.h"
#include "app/ShellOpener.h"
#include "common/Prompter.h"
#include "games/GameSystem.h"
#include "settings/SettingsStore.h"

namespace velvane::test {

// The widget of a window by its control name; a missing control ends the test run.
template <typename T = QWidget>
T* Control(QWidget& window, const QString& name) {
  T* widget = window.findChild<T*>(name);
  if (!widget) qFatal("no control %s", qPrintable(name));
  return widget;
}

// Answers questions from a script and records everything it was asked or told.
class ScriptedPrompter : public Prompter {
 public:
  struct Asked {
    QString text;
    bool question = false;
    Icon icon = Icon::None;
    DefaultAnswer defaultAnswer = DefaultAnswer::Yes;
  };

  void Inform(const QString& text, Icon icon) override;
  bool Confirm(const QString& text, DefaultAnswer defaultAnswer) override;
  std::optional<FitAnswer> AskFit(const FitQuestion& question) override;

  QList<std::optional<FitAnswer>> fitAnswers;  // in order; beyond the script: no answer
  QList<FitQuestion> fitQuestions;
  QList<bool> answers;  // in order; a question beyond the script is answered No
  // Runs while a question is open, as the player's events would under a modal box.
  std::function<void()> whileAsking;
  QList<Asked> asked;
  QStringList Texts() const;
};

class FakeFileDialog : public OpenFileDialog {
 public:
  QString ShowOpen(QWidget* owner, const QString& filter) override;
  QString nextFileName;
  QStringList filters;  // the filter of each call
};

class RecordingShell : public ShellOpener {
 public:
  bool Open(const QUrl& url) override {
    opened << url;
    return starts;
  }
  QList<QUrl> opened;
  bool starts = true;  // false: no program can be started, as on a desktop without a browser
};

// A temporary application folder with a stand-in converter and the built template, a Wine
// prefix in which the game is installed (start-up finds its Downloads folder there and
// makes it), a settings folder, and the fakes a main window needs.
class Workbench {
  QTemporaryDir root_;  // first: the members below live inside it

 public:
  Workbench();

  QString appFolder() const { return root_.filePath(QStringLiteral("app")); }
  QString downloadFolder() const;
  QString postersFolder() const;
  QString AppFile(const QString& name) const;
  QString PosterFile(const QString& name) const;
  // Writes a picture of `width` x `height` filled with `colour` and returns its path.
  QString WritePicture(const QString& name, int width, int height, const QColor& colour) const;
  QString WriteFile(const QString& path, const QByteArray& bytes) const;
  QStringList PosterFiles() const;  // the posters folder's file names, sorted

  // While the hold file exists, the stand-in converter waits.
  void HoldConverter(bool hold) const;

  MainWindowContext Context();
  // Stores a setting as an earlier run would have left it.
  void Store(const QString& key, const QString& value);

  SettingsStore settings;
  std::unique_ptr<GameSystem> game;
  ScriptedPrompter prompter;
  FakeFileDialog fileDialog;
  RecordingShell shell;
};

// A stand-in DDS texture: the header fields the import checks, then a 256 x 512 top level.
QByteArray StandInTexture();

QByteArray ReadAll(const QString& path);

}  // namespace velvane::test
