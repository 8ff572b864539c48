#pragma once

#include <QPixmap>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QWidget>

#include "games/FoundGames.h"
#include "import/BitmapSelection.h"
#include "import/ImportCommand.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;

namespace velvane {

class DownloadFolderQuestion;
class PosterManagerWindow;
class GameQuestion;
class GameSystem;
class ImageBox;
class OpenFileDialog;
class Prompter;
class SettingsStore;
class ShellOpener;
struct StartUpResult;

// Everything the main window works with. The program hands it the player's settings and
// game system and the desktop's dialogs and message boxes; tests hand it fakes and
// temporary folders.
struct MainWindowContext {
  QString appFolder;
  // Holds the working files and is where the converter runs; empty: the application folder.
  QString workFolder;
  SettingsStore* settings = nullptr;
  const GameSystem* game = nullptr;  // where start-up finds the game's Downloads folder
  Prompter* prompter = nullptr;
  OpenFileDialog* fileDialog = nullptr;
  ShellOpener* shell = nullptr;
  PictureMeasurer measure;
  PictureFitter fit;  // fits a picture of another size to the poster, when the player asks
  QString webSite;    // empty: the banner opens the help page
  QString language;   // the language spoken ("de"); empty or "en": English
  // Asked when no Downloads folder is there: once after start-up and again at an import.
  // Without one nothing is asked.
  DownloadFolderQuestion* downloadQuestion = nullptr;
  // Every copy of the game found; when there are several and the player has chosen no
  // folder yet, start-up asks which one the posters are for. Without them nothing is asked.
  const std::vector<FoundGame>* games = nullptr;
  GameQuestion* gameQuestion = nullptr;
  // The languages the window's language menu offers (AvailableLanguages); empty: English alone.
  QStringList languages;
};

// The main window: a frameless 426 x 562 surface with the poster fields, the preview, the
// buttons to the other actions and its own window controls. Its widgets carry the control
// names (Command2, Text1, Combo3, ...) as object names: the tests find them by those, and the
// check of the captions' room in every language names them so.
class MainWindow : public QWidget {
  Q_OBJECT
 public:
  // Builds the window and applies the core's start-up to it; the caller then shows it.
  explicit MainWindow(const MainWindowContext& context, QWidget* parent = nullptr);
  ~MainWindow() override;

  // The picture the player last chose (or start-up restored): a 256 x 512 file taken as it
  // is is read again by the import, so edits made to it since are imported.
  const QString& chosenPicture() const { return chosenPicture_; }

  // The poster manager while it is open.
  PosterManagerWindow* manager() const;

  const ImportCommand& importCommand() const { return import_; }

  // The game's Downloads folder the posters go to; empty when there is none.
  const QString& downloadFolder() const { return downloadFolder_; }

  // Takes a picture opened from outside (the command line, the file manager, a later start):
  // brings the window forward and takes it as Browse takes a chosen one. While another
  // picture is being asked about, it is taken after that one.
  void OpenPicture(const QString& path);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  // Hands the window to the window manager, which moves it with the mouse until the button
  // is released; false when the window manager does not take it.
  virtual bool StartSystemMove();
  // A picture file dropped on the window is taken as Browse would take it.
  void dragEnterEvent(QDragEnterEvent* event) override;
  void dropEvent(QDropEvent* event) override;

 private:
  // Makes the controls, step by step, and sets the keyboard's order through them.
  void BuildLayout();
  // Help, minimise and close; Browse, the game and the language buttons below them.
  void BuildTitleBand();
  void BuildLanguageMenu();
  // The name, author and price boxes, the ratings and the slot, each with its label.
  void BuildPosterFields();
  // Import and the poster manager.
  void BuildActionButtons();
  // The banner along the bottom edge and the poster's preview over it.
  void BuildPreview();
  // The posters switch: the box for the keyboard, its label and the face players click.
  void BuildSwitch();
  // Offers the choice of game, runs the core's start-up and shows what it found.
  void ApplyStartUp();
  // Follows a drag of the window's bare surface.
  void MoveWindow(Qt::MouseButtons buttons, const QPoint& globalPosition);
  void Minimise();
  // Ends the program at once: every setting was saved when it changed.
  void Quit();
  // Opens the tool's web site, or the help page when there is none.
  void OpenWebSite();
  // Opens the poster manager in place of this window.
  void OpenManager();
  // Imports the poster from the picture on the wall and the fields' values.
  void ImportPoster();
  // Opens the help page in the player's language.
  void OpenHelp();
  // Asks for a picture with the open dialog and takes it.
  void Browse();
  // Asks again which copy of the game the posters are for (shown when there are several).
  void ChooseGame();
  // Opens the language menu; a language picked there is spoken from the next start.
  void OpenLanguageMenu();
  void ChooseLanguage(const QString& language);
  // Takes the chosen or dropped picture: size check, fit question, working bitmap.
  void TakePicture(const QString& chosen);
  // Takes a picture opened from outside once nothing else is being asked.
  void TakePictureWhenFree(const QString& path);
  // Switches the posters on or off as the switch now stands.
  void ApplySwitch();
  // Sets the switch without running it, and shows the new state on its header face.
  void SetSwitchQuietly(Qt::CheckState state);
  void AskForDownloadFolder();
  // Takes start-up's Downloads folder and the switch's state for it, and says what start-up
  // has to say about them once the window is up.
  void ApplyFolderState(const StartUpResult& state);
  QString WorkFolder() const;
  // Keeps the picture as the one the window shows and imports.
  void ShowPicture(const QByteArray& bitmap);
  // Keeps `path` as the chosen picture, for this window and the next start.
  void RememberChosenPicture(const QString& path);
  void ShowSwitchFailures(const QStringList& failures);

  MainWindowContext context_;
  ImportCommand import_;
  QPointer<PosterManagerWindow> manager_;
  QPixmap background_;
  QPoint dragOffset_;            // where the press grabbed the window
  bool moveHandedOver_ = false;  // the window manager moves the window until the release
  bool moveAsked_ = false;
  bool takingPicture_ = false;  // a picture is being read or asked about
  QString waitingPicture_;      // opened from outside meanwhile; taken next
  // The picture shown on the wall, as the bytes of its bitmap: the window's own until the
  // player chooses another, whatever another program writes as the working bitmap.
  QByteArray picture_;
  QString chosenPicture_;  // the file the picture on the wall was taken from (chosenPicture())
  // The game's Downloads folder on this machine, where the posters go: start-up's, or the one
  // the player chose when there was none; empty when there is none.
  QString downloadFolder_;
  QString expectedDownloadFolder_;

  // The controls, with the object name each carries.
  QPushButton* managerButton_ = nullptr;   // Command1: opens the poster manager
  QPushButton* importButton_ = nullptr;    // Command2
  QPushButton* helpButton_ = nullptr;      // Command3
  QPushButton* browseButton_ = nullptr;    // Command4
  QPushButton* gameButton_ = nullptr;      // Command5: which copy of the game
  QPushButton* languageButton_ = nullptr;  // Command6
  QMenu* languageMenu_ = nullptr;          // LanguageMenu
  ImageBox* preview_ = nullptr;            // Image1: the poster on the wall
  ImageBox* minimiseImage_ = nullptr;      // Image4
  ImageBox* closeImage_ = nullptr;         // Image5
  ImageBox* banner_ = nullptr;             // Image6: leads to the web site
  QLineEdit* nameBox_ = nullptr;           // Text1
  QLineEdit* authorBox_ = nullptr;         // Text2
  QLineEdit* priceBox_ = nullptr;          // Text3
  QComboBox* funBox_ = nullptr;            // Combo1: the fun rating
  QComboBox* roomBox_ = nullptr;           // Combo2: the room rating
  QComboBox* slotBox_ = nullptr;           // Combo3
  // Check1, beyond the right edge for the keyboard; players click its face, Image7.
  QCheckBox* switchBox_ = nullptr;
};

}  // namespace velvane
