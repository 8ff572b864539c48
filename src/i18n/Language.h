#pragma once

#include <QString>
#include <QStringList>

#include "base/Result.h"

namespace velvane {

class SettingsStore;

// The languages the programs speak. English is built in (the texts in the code); every other
// language is a translation the programs carry as a resource, :/translations/velvane_<code>.qm,
// where <code> is a language ("de") or a language and a territory ("pt_BR").
namespace language {
inline const QString kEnglish = QStringLiteral("en");
inline const QString kResourceFolder = QStringLiteral(":/translations");
}  // namespace language

// English first, then the codes of the translations the program carries, in name order.
QStringList AvailableLanguages();

struct LanguagePick {
  QString language;         // one of the available codes
  QString unknownOverride;  // the override as given when it matched none, else empty
};

// The language to speak, from the first of these that names one of `available`: the
// override (--language), the player's setting, then the system's languages in the order the
// system prefers them. A code names an available one of the same spelling, in either
// separator and any case ("pt-br" is "pt_BR"), or else the one of its language alone
// ("pt_BR" falls back to "pt", "de_AT" to "de"; never the other way). English when none does.
// An override that names none is passed over and returned in `unknownOverride`.
LanguagePick PickLanguage(const QString& override, const QString& setting,
                          const QStringList& system, const QStringList& available);

// The value of the last --language CODE or --language=CODE in a program's arguments
// (before any "--"); empty when there is none.
QString LanguageOption(const QStringList& arguments);

// PickLanguage with the program's arguments, the player's setting and the system's own
// languages (on Linux from LANGUAGE, LC_ALL, LC_MESSAGES and LANG; on Windows the player's
// display language).
LanguagePick PickPlayersLanguage(const QStringList& arguments, const SettingsStore& settings);

// Makes the running application speak `language`: our translation from the resources, and
// Qt's own texts (the buttons of a question, the command line's errors) from qtbase_<code>.qm,
// looked for in the application folder's translations/ first (where the Windows version
// carries them), then in Qt's translations folder. English installs nothing. It also makes
// the language's locale the default, which picks the window's pictures in that language and
// reads typed numbers its way (English on a system of another language the program speaks:
// English). Call it before any text is made: a text made earlier stays English.
void InstallTranslators(const QString& language, const QString& appFolder);

// The player's LANGUAGE setting as the available code it names; empty when it names none (the
// system's language is spoken).
QString LanguageSetting(const SettingsStore& settings, const QStringList& available);
// Stores `language` (an available code, or empty for the system's language) as the setting the
// next start speaks. Fails when it could not be stored.
Result<void> SaveLanguageSetting(SettingsStore& settings, const QString& language);

// A language's name in that language ("Deutsch", "Português (Brasil)"), as a player looks for
// it in a list of languages whatever language the list is in.
QString NativeLanguageName(const QString& language);

namespace languagetext {
// Said once a language is chosen, in that language where its translation has the text.
QString SpokenFromNextStart(const QString& language);
// Said once the system's language is chosen again, in the language spoken now.
QString SystemsFromNextStart();
}  // namespace languagetext

}  // namespace velvane
