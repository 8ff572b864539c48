// The language pick over the codes it reads from outside: --language, the player's setting
// and the system's list. Lines of the input: the override, the setting, then the system's.
#include <QStringList>

#include "FuzzSupport.h"
#include "i18n/Language.h"

using namespace velvane;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const QStringList lines = QString::fromUtf8(fuzz::Bytes(data, size)).split(QLatin1Char('\n'));
  const QStringList available = {"en", "de", "fr", "pt_BR"};
  const LanguagePick pick = PickLanguage(lines.value(0), lines.value(1), lines.mid(2), available);
  fuzz::Require(available.contains(pick.language));
  fuzz::Require(pick.unknownOverride.isEmpty() || pick.unknownOverride == lines.value(0));

  const QString option = LanguageOption(QStringList{"posterctl"} + lines);
  fuzz::Require(option.isEmpty() || lines.join(QLatin1Char('\n')).contains(option));
  return 0;
}
