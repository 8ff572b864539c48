#include <QCoreApplication>
#include <QTextStream>

#include "Posterctl.h"
#include "i18n/Language.h"
#include "settings/SettingsStore.h"

int main(int argc, char* argv[]) {
  QCoreApplication app(argc, argv);
  // Before any text is made. A --language this build does not speak is refused in the
  // language it would speak otherwise.
  const velvane::LanguagePick language =
      velvane::PickPlayersLanguage(QCoreApplication::arguments(), velvane::SettingsStore());
  velvane::InstallTranslators(language.language, QCoreApplication::applicationDirPath());
  if (!language.unknownOverride.isEmpty()) {
    const QString languages = velvane::AvailableLanguages().join(QStringLiteral(", "));
    QTextStream(stderr) << QCoreApplication::translate(
                               "posterctl",
                               "posterctl: unknown language '%1'; the languages are: %2")
                               .arg(language.unknownOverride, languages)
                        << '\n';
    return velvane::cli::kUsage;
  }
  return velvane::cli::Run(QCoreApplication::arguments());
}
