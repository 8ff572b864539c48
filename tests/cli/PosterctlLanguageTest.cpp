// posterctl in the player's language: the system's (LANGUAGE, LANG), the setting and
// --language. What it should say is read from the translations it carries (the same
// resources, linked in here) and from Qt's own, so a case runs once its language is there and
// the text is translated, and is skipped, saying why, until then.

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QSettings>
#include <QTemporaryDir>
#include <QTranslator>

#include "platform/UserSettings.h"
#include "settings/SettingsStore.h"

namespace {

const char kUnknownLanguage[] = "posterctl: unknown language '%1'; the languages are: %2";
// Qt's own texts (QCommandLineParser's).
const char kQtParser[] = "QCommandLineParser";
const char kUnknownOption[] = "Unknown option '%1'.";

// "en", then the code of every translations/velvane_<code>.ts, as posterctl lists them.
QString Languages() {
  QStringList codes{"en"};
  for (const QString& file :
       QDir(TRANSLATIONS_DIR).entryList({"velvane_*.ts"}, QDir::Files, QDir::Name)) {
    codes << file.mid(8, file.size() - 8 - 3);
  }
  return codes.join(", ");
}

// `source` in our translation into `code`, or why there is none.
QString Ours(const QString& code, const char* context, const char* source, QString* why) {
  QTranslator translator;
  if (!translator.load(":/translations/velvane_" + code + ".qm")) {
    *why = "no translations/velvane_" + code + ".ts yet";
    return {};
  }
  const QString text = translator.translate(context, source);
  if (text.isEmpty()) *why = "velvane_" + code + ".ts has no finished \"" + source + "\" yet";
  return text;
}

// `source` in Qt's own translation into `code`, from the qtbase_<code>.qm that posterctl finds
// (the application folder's translations/, else Qt's), or why there is none.
QString Qts(const QString& code, const char* source, QString* why) {
  QTranslator translator;
  if (!QFile::exists(":/translations/velvane_" + code + ".qm")) {
    *why = "no translations/velvane_" + code + ".ts yet";
    return {};
  }
  if (!translator.load("qtbase_" + code, APP_DIR "/translations") &&
      !translator.load("qtbase_" + code, QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
    *why = "Qt's own translations are not installed (qt6-translations-l10n)";
    return {};
  }
  return translator.translate(kQtParser, source);
}

struct Outcome {
  int exitCode = -1;
  QString out;
  QString err;
};

class PosterctlLanguage : public ::testing::Test {
 protected:
  void SetUp() override {
    // A folder name with a space, as the Windows install's: posterctl reads Qt's help text
    // after the program's path.
    app = dir.filePath("Velvane Posters");
    QDir().mkpath(app);
    const QString program = QFileInfo(POSTERCTL_PATH).fileName();
    ASSERT_TRUE(QFile::copy(POSTERCTL_PATH, app + "/" + program));
    posterctl = app + "/" + program;
    // Qt's own translations, where the Windows build puts them beside the programs.
    const QDir qt(APP_DIR "/translations");
    QDir().mkpath(app + "/translations");
    for (const QString& file : qt.entryList({"qtbase_*.qm"}, QDir::Files)) {
      ASSERT_TRUE(QFile::copy(qt.filePath(file), app + "/translations/" + file));
    }
  }
  void TearDown() override {
#ifdef _WIN32
    QSettings("HKEY_CURRENT_USER\\Software\\Velvane Posters tests", QSettings::NativeFormat)
        .remove(QFileInfo(dir.path()).fileName());
#endif
  }

  // posterctl with these locale variables alone, and `setting` as the player's language.
  Outcome Run(const QStringList& args, const QStringList& locale, const QString& setting = {}) {
#ifdef _WIN32
    const QString root = "Software\\Velvane Posters tests\\" + QFileInfo(dir.path()).fileName();
#else
    const QString root = dir.filePath("config");
#endif
    if (!setting.isEmpty()) {
      velvane::platform::OpenUserSettings(velvane::setting::kApplication, root)
          ->setValue(velvane::setting::kSection + "/" + velvane::setting::kLanguage, setting);
    }
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) env.remove(name);
    for (const QString& variable : locale) {
      env.insert(variable.section('=', 0, 0), variable.section('=', 1));
    }
    env.insert(velvane::platform::kSettingsRootVariable, root);
    QProcess process;
    process.setProcessEnvironment(env);
    process.setStandardInputFile(QProcess::nullDevice());
    process.start(posterctl, args);
    Outcome run;
    if (!process.waitForFinished(60000)) return run;
    run.exitCode = process.exitCode();
    run.out = QString::fromUtf8(process.readAllStandardOutput()).replace("\r\n", "\n");
    run.err = QString::fromUtf8(process.readAllStandardError()).replace("\r\n", "\n");
    return run;
  }

  QTemporaryDir dir;
  QString app;
  QString posterctl;
};

TEST_F(PosterctlLanguage, RefusesALanguageItDoesNotHaveAndListsThose) {
  const Outcome run = Run({"--language", "xx", "list"}, {"LANGUAGE=en"});
  EXPECT_EQ(run.exitCode, 2);
  EXPECT_EQ(run.err, QString(kUnknownLanguage).arg("xx", Languages()) + "\n");
  EXPECT_TRUE(run.out.isEmpty()) << run.out.toStdString();
}

struct LanguageCase {
  const char* label;
  QStringList args;
  QStringList locale;
  QString setting;
  QString language;    // what posterctl should speak
  bool qtText;         // Qt's "Unknown option 'bogus'." rather than our refusal of "xx"
  bool systemDecides;  // the system's language: not settable for one program on Windows
};
void PrintTo(const LanguageCase& c, std::ostream* os) { *os << c.label; }

class PosterctlLanguageCase : public PosterctlLanguage,
                              public ::testing::WithParamInterface<LanguageCase> {};

TEST_P(PosterctlLanguageCase, SpeaksThePickedLanguage) {
  const LanguageCase& c = GetParam();
#ifdef _WIN32
  if (c.systemDecides) {
    GTEST_SKIP() << "the system's language on Windows is the player's display language";
  }
#endif
  QString why;
  const QString expected =
      c.qtText ? Qts(c.language, kUnknownOption, &why).arg("bogus")
               : Ours(c.language, "posterctl", kUnknownLanguage, &why).arg("xx", Languages());
  if (!why.isEmpty()) GTEST_SKIP() << why.toStdString();

  const Outcome run = Run(c.args, c.locale, c.setting);
  EXPECT_EQ(run.exitCode, 2);
  EXPECT_TRUE(run.err.contains(expected)) << expected.toStdString() << "\n"
                                          << run.err.toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Language, PosterctlLanguageCase,
    ::testing::Values(
        LanguageCase{
            "system_LANGUAGE", {"--language", "xx"}, {"LANGUAGE=de"}, "", "de", false, true},
        LanguageCase{
            "system_LANG", {"--language", "xx"}, {"LANG=fr_FR.UTF-8"}, "", "fr", false, true},
        LanguageCase{"system_for_Qt_too", {"--bogus"}, {"LANG=de_DE.UTF-8"}, "", "de", true, true},
        LanguageCase{"setting_beats_system",
                     {"--language", "xx"},
                     {"LANGUAGE=fr"},
                     "de",
                     "de",
                     false,
                     false},
        LanguageCase{"override_beats_setting_and_system",
                     {"--language", "de", "--bogus"},
                     {"LANGUAGE=fr"},
                     "fr",
                     "de",
                     true,
                     false},
        LanguageCase{"override_after_the_command",
                     {"list", "--language=fr", "--bogus"},
                     {"LANG=de_DE.UTF-8"},
                     "",
                     "fr",
                     true,
                     false}),
    [](const auto& info) { return std::string(info.param.label); });

// The usage lines posterctl builds from Qt's help text, in English and with Qt's words
// translated, from a folder whose name has a space.
class PosterctlHelp : public PosterctlLanguage,
                      public ::testing::WithParamInterface<const char*> {};

TEST_P(PosterctlHelp, ShowsEveryCommandsArgumentsAndOptions) {
  const QString language = QString::fromLatin1(GetParam());
  QString why, options = "[options]";
  if (language != "en") options = Qts(language, "[options]", &why);
  if (!why.isEmpty()) GTEST_SKIP() << why.toStdString();

  const Outcome all = Run({"--language", language, "--help"}, {});
  EXPECT_EQ(all.exitCode, 0) << all.err.toStdString();
  for (const char* line : {"\n  delete \\[\\w+\\] ", "\n  export \\[\\w+\\] \\w+\\.png ",
                           "\n      --image \\w+ ", "\n  check-template \\[\\w+\\] "}) {
    EXPECT_TRUE(all.out.contains(QRegularExpression(line))) << line << "\n"
                                                            << all.out.toStdString();
  }
  const Outcome import = Run({"--language", language, "import", "--help"}, {});
  EXPECT_EQ(import.exitCode, 0) << import.err.toStdString();
  const QString usage = import.out.section('\n', 0, 0);
  EXPECT_TRUE(usage.endsWith(" import " + options)) << usage.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Language, PosterctlHelp, ::testing::Values("en", "de"),
                         [](const auto& info) { return std::string(info.param); });

}  // namespace
