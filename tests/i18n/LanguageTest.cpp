/*
 * Checks how PickLanguage chooses an interface language from an override, a saved setting and the
 * system's language list, limited to the available translations, and how LanguageOption reads a
 * --language value from program arguments. Table-driven cases run through PickTest and OptionTest,
 * each named by its label. The cases show the order: override, then setting, then each system
 * entry, then English. An override naming no available language is reported back in
 * unknownOverride.
 */
#include <gtest/gtest.h>

#include "i18n/Language.h"

namespace velvane {
namespace {

// "pt_BR" is the only entry with a territory, so a plain "pt" matches nothing, as in
// no_language_to_territory and override_unknown_to_system.
const QStringList kAvailable = {"en", "de", "es", "fr", "it", "nl", "pl", "pt_BR"};

// One row holds the inputs to PickLanguage and the expected pick; an empty unknownOverride means
// the override was known or absent.
struct PickCase {
  const char* label;
  QString override;
  QString setting;
  QStringList system;
  QString language;
  QString unknownOverride;
};

// Lets gtest print a failing case by its label.
void PrintTo(const PickCase& c, std::ostream* os) { *os << c.label; }

class PickTest : public ::testing::TestWithParam<PickCase> {};

TEST_P(PickTest, PicksTheLanguage) {
  const PickCase& c = GetParam();
  const LanguagePick pick = PickLanguage(c.override, c.setting, c.system, kAvailable);
  EXPECT_EQ(pick.language, c.language);
  EXPECT_EQ(pick.unknownOverride, c.unknownOverride);
}

// The system lists are spelled as Qt gives them (QLocale::uiLanguages()).
INSTANTIATE_TEST_SUITE_P(
    Language, PickTest,
    ::testing::Values(
        PickCase{"nothing_english", "", "", {}, "en", ""},
        PickCase{"system", "", "", {"de-DE"}, "de", ""},
        PickCase{"system_territory_to_language", "", "", {"fr-CA", "en-US"}, "fr", ""},
        PickCase{"system_exact_territory", "", "", {"pt-BR"}, "pt_BR", ""},
        PickCase{"no_language_to_territory", "", "", {"pt-PT", "pt"}, "en", ""},
        PickCase{"system_next_when_first_missing", "", "", {"ru-RU", "nl-BE"}, "nl", ""},
        PickCase{"system_english_first_wins", "", "", {"en-GB", "de-DE"}, "en", ""},
        PickCase{"system_script_left_out", "", "", {"sr-Latn-RS", "it"}, "it", ""},
        PickCase{"system_c_locale", "", "", {"C"}, "en", ""},
        PickCase{"setting_beats_system", "", "pl", {"de-DE"}, "pl", ""},
        PickCase{"setting_english_beats_system", "", "en", {"de-DE"}, "en", ""},
        PickCase{"setting_unknown_passed_over", "", "xx", {"es-MX"}, "es", ""},
        PickCase{"setting_any_spelling", "", "pt-br", {}, "pt_BR", ""},
        PickCase{"setting_with_codeset", "", "de_AT.UTF-8", {}, "de", ""},
        PickCase{"override_beats_setting_and_system", "it", "pl", {"de-DE"}, "it", ""},
        PickCase{"override_english", "en", "pl", {"de-DE"}, "en", ""},
        PickCase{"override_any_spelling", "PT_br", "", {}, "pt_BR", ""},
        PickCase{"override_territory_to_language", "de_CH", "", {}, "de", ""},
        PickCase{"override_unknown_falls_through", "xx", "nl", {"de"}, "nl", "xx"},
        PickCase{"override_unknown_to_system", "pt", "", {"fr-FR"}, "fr", "pt"},
        PickCase{"override_unknown_to_english", "klingon", "", {}, "en", "klingon"}),
    [](const auto& info) { return std::string(info.param.label); });

// With only "en" available, the override "de" is unknown and reported back, and the setting "fr"
// and system "nl-NL" are passed over, leaving English.
TEST(LanguageTest, PicksOnlyFromTheAvailableLanguages) {
  // A build without translations speaks English, whatever is asked.
  const LanguagePick pick = PickLanguage("de", "fr", {"nl-NL"}, {"en"});
  EXPECT_EQ(pick.language, "en");
  EXPECT_EQ(pick.unknownOverride, "de");
}

// The argument list starts with the program name; an empty value means no option was found.
struct OptionCase {
  const char* label;
  QStringList arguments;
  QString value;
};

void PrintTo(const OptionCase& c, std::ostream* os) { *os << c.label; }

class OptionTest : public ::testing::TestWithParam<OptionCase> {};

TEST_P(OptionTest, ReadsTheOption) {
  EXPECT_EQ(LanguageOption(GetParam().arguments), GetParam().value);
}

// The first argument is skipped, both spellings are read before "--", the last one wins, and a
// trailing flag with no value gives an empty result.
INSTANTIATE_TEST_SUITE_P(
    Language, OptionTest,
    ::testing::Values(
        OptionCase{"none", {"posterctl", "list"}, ""},
        OptionCase{"before_the_command", {"posterctl", "--language", "de", "list"}, "de"},
        OptionCase{
            "after_the_command", {"posterctl", "import", "--name", "x", "--language", "fr"}, "fr"},
        OptionCase{"with_equals", {"posterctl", "--language=pt_BR", "list"}, "pt_BR"},
        OptionCase{"last_wins", {"posterctl", "--language", "de", "--language=nl"}, "nl"},
        OptionCase{"no_value", {"posterctl", "list", "--language"}, ""},
        OptionCase{"program_name_not_read", {"--language", "de"}, ""},
        OptionCase{"after_double_dash", {"posterctl", "delete", "--", "--language", "de"}, ""}),
    [](const auto& info) { return std::string(info.param.label); });

}  // namespace
}  // namespace velvane
