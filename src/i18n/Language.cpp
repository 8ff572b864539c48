#include "i18n/Language.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QLocale>
#include <QRegularExpression>
#include <QTranslator>

#include "settings/SettingsStore.h"

namespace velvane {
namespace {

const QString kPrefix = QStringLiteral("velvane_");
const QString kSuffix = QStringLiteral(".qm");

// "de-ch", "de_CH.UTF-8", "de_CH@euro" -> the codes to try, most exact first: {"de_CH", "de"}.
// A script ("zh-Hans-CN") is left out: no translation is told apart by its script.
QStringList Candidates(const QString& code) {
  static const QRegularExpression kCodesetOrModifier(QStringLiteral("[.@]"));
  static const QRegularExpression kSeparator(QStringLiteral("[-_]"));
  const QStringList parts = code.trimmed().section(kCodesetOrModifier, 0, 0).split(kSeparator);
  const QString lang = parts.first().toLower();
  if (lang.isEmpty()) return {};
  QStringList candidates;
  if (parts.size() > 1) {
    const QString territory = parts.last();
    const bool isTerritory =
        territory.size() == 2 || (territory.size() == 3 && territory[0].isDigit());
    if (isTerritory) candidates << lang + QLatin1Char('_') + territory.toUpper();
  }
  candidates << lang;
  return candidates;
}

// The available code that `code` names, or an empty text.
QString Match(const QString& code, const QStringList& available) {
  for (const QString& candidate : Candidates(code)) {
    for (const QString& language : available) {
      if (language.compare(candidate, Qt::CaseInsensitive) == 0) return language;
    }
  }
  return {};
}

}  // namespace

QStringList AvailableLanguages() {
  QStringList languages{language::kEnglish};
  const QStringList files =
      QDir(language::kResourceFolder)
          .entryList({kPrefix + QLatin1Char('*') + kSuffix}, QDir::Files, QDir::Name);
  for (const QString& file : files) {
    languages << file.mid(kPrefix.size(), file.size() - kPrefix.size() - kSuffix.size());
  }
  return languages;
}

LanguagePick PickLanguage(const QString& override, const QString& setting,
                          const QStringList& system, const QStringList& available) {
  LanguagePick pick;
  if (!override.isEmpty()) {
    pick.language = Match(override, available);
    if (!pick.language.isEmpty()) return pick;
    pick.unknownOverride = override;
  }
  pick.language = Match(setting, available);
  for (qsizetype i = 0; pick.language.isEmpty() && i < system.size(); ++i) {
    pick.language = Match(system[i], available);
  }
  if (pick.language.isEmpty()) pick.language = language::kEnglish;
  return pick;
}

QString LanguageOption(const QStringList& arguments) {
  const QString option = QStringLiteral("--language");
  QString value;
  for (qsizetype i = 1; i < arguments.size(); ++i) {
    const QString& argument = arguments[i];
    if (argument == QLatin1String("--")) break;
    if (argument == option) {
      value = arguments.value(i + 1);
      ++i;
    } else if (argument.startsWith(option + QLatin1Char('='))) {
      value = argument.mid(option.size() + 1);
    }
  }
  return value;
}

LanguagePick PickPlayersLanguage(const QStringList& arguments, const SettingsStore& settings) {
  const QString setting =
      settings.GetSetting(setting::kApplication, setting::kSection, setting::kLanguage, {});
  return PickLanguage(LanguageOption(arguments), setting, QLocale::system().uiLanguages(),
                      AvailableLanguages());
}

void InstallTranslators(const QString& language, const QString& appFolder) {
  // The window's pictures with words in them come in each language, and Qt's resources give
  // the one of the default locale; a typed price is read in it too. English spoken on a system
  // whose own language the program speaks gets English pictures; on any other system the
  // system's locale stays the default, so its way of writing numbers still reads.
  if (language != language::kEnglish) {
    QLocale::setDefault(QLocale(language));
  } else if (PickLanguage({}, {}, {QLocale::system().name()}, AvailableLanguages()).language !=
             language::kEnglish) {
    QLocale::setDefault(QLocale(QLocale::English, QLocale::system().territory()));
  }
  if (language == language::kEnglish) return;
  QCoreApplication* app = QCoreApplication::instance();
  // Installed first, so that ours is asked first: the last installed translator is asked first.
  auto* qt = new QTranslator(app);
  const QString qtFile = QStringLiteral("qtbase_") + language;
  if (qt->load(qtFile, QDir(appFolder).filePath(QStringLiteral("translations"))) ||
      qt->load(qtFile, QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
    QCoreApplication::installTranslator(qt);
  }
  auto* ours = new QTranslator(app);
  if (ours->load(language::kResourceFolder + QLatin1Char('/') + kPrefix + language + kSuffix)) {
    QCoreApplication::installTranslator(ours);
  }
}

QString LanguageSetting(const SettingsStore& settings, const QStringList& available) {
  return Match(
      settings.GetSetting(setting::kApplication, setting::kSection, setting::kLanguage, {}),
      available);
}

Result<void> SaveLanguageSetting(SettingsStore& settings, const QString& language) {
  return settings.SaveSetting(setting::kApplication, setting::kSection, setting::kLanguage,
                              language);
}

QString NativeLanguageName(const QString& language) {
  // The language alone is what QLocale fills up with a territory: "en" would be "American
  // English".
  if (language == language::kEnglish) return QStringLiteral("English");
  const QLocale locale(language);
  QString name = locale.nativeLanguageName();
  if (name.isEmpty()) return language;
  name[0] = name[0].toUpper();
  if (language.contains(QLatin1Char('_'))) {
    name += QStringLiteral(" (%1)").arg(locale.nativeTerritoryName());
  }
  return name;
}

QString languagetext::SpokenFromNextStart(const QString& language) {
  //: Said once a language is chosen in the window, in the chosen language. %1 is the
  //: language's own name ("Deutsch").
  const char* source =
      QT_TRANSLATE_NOOP("Language", "Velvane Posters speaks %1 from its next start.");
  QString text = QString::fromUtf8(source);
  QTranslator chosen;
  if (language != language::kEnglish &&
      chosen.load(language::kResourceFolder + QLatin1Char('/') + kPrefix + language + kSuffix)) {
    const QString translated = chosen.translate("Language", source);
    if (!translated.isEmpty()) text = translated;
  }
  return text.arg(NativeLanguageName(language));
}

QString languagetext::SystemsFromNextStart() {
  //: Said once "System language" is chosen in the window's language menu.
  return QCoreApplication::translate(
      "Language", "Velvane Posters speaks the system's language from its next start.");
}

}  // namespace velvane
