/*
 * Checks how LookUpRegistryValue and RegistryHasKey read the text of a Wine registry file. Each
 * table case gets a fixed header put in front of it, and its key path and value name are looked up
 * in the result. Key names inside the file carry doubled backslashes, while the paths passed to
 * the lookup use single ones. Other tests cover a missing or wrong header, and keys that exist
 * only through their sub-keys.
 */
#include <gtest/gtest.h>

#include "platform/WineRegistryFile.h"

namespace velvane {
namespace {

using platform::LookUpRegistryValue;
using platform::RegistryHasKey;

// One lookup: the section text, what to ask for, and the three parts of the expected result.
struct LookupCase {
  const char* label;
  const char* keys;  // the file after its header line
  // Uses single backslashes, as a registry path is written, not the doubled form found in the
  // file.
  const char* keyPath;
  const char* valueName;
  bool keyFound;
  // Can be false while keyFound is true, when the key's sections lack the value.
  bool valueFound;
  // The raw value data, or an empty QString when nothing was found.
  QString data;
};

// One NUL ends every text value, as the registry stores it.
QString Text(const QString& text) { return text + QChar(0); }

class LookupTest : public ::testing::TestWithParam<LookupCase> {};

TEST_P(LookupTest, FindsTheValue) {
  const LookupCase& c = GetParam();
  // A version line, an option line and a blank line come before every case, so each case is tested
  // as a well-formed file.
  const QByteArray file = QByteArray("WINE REGISTRY Version 2\n#arch=win64\n\n") + c.keys;
  const platform::RegistryLookup found =
      LookUpRegistryValue(file, QString::fromUtf8(c.keyPath), QString::fromUtf8(c.valueName));
  EXPECT_EQ(found.keyFound, c.keyFound);
  EXPECT_EQ(found.valueFound, c.valueFound);
  EXPECT_EQ(found.data, c.data);
}

// Contains U+2122, which the TrademarkEscape case writes in the file as \x2122.
const QString kGame = QStringLiteral("The Sims\u2122 2 Ultimate Collection");

// The last argument names each instance after its label, so labels must be unique and usable as
// gtest test names.
INSTANTIATE_TEST_SUITE_P(
    Cases, LookupTest,
    ::testing::Values(
        LookupCase{"Plain", "[Software\\\\A] 1\n\"V\"=\"C:\\\\users\\\\me\"\n", "Software\\A", "V",
                   true, true, Text("C:\\users\\me")},
        LookupCase{"TrademarkEscape",
                   "[Software\\\\A]\n\"DisplayName\"=\"The Sims\\x2122 2 Ultimate Collection\"\n",
                   "Software\\A", "DisplayName", true, true, Text(kGame)},
        LookupCase{"QuoteAndBackslash", "[A]\n\"V\"=\"say \\\"hi\\\" \\\\o/\"\n", "A", "V", true,
                   true, Text("say \"hi\" \\o/")},
        // \x takes at most four hex digits; the writer pads only when a hex digit follows.
        LookupCase{"HexEscapeWidths", "[A]\n\"V\"=\"\\x00e9a \\xe9 \\xd83d\\xde00\"\n", "A", "V",
                   true, true, Text(QStringLiteral("\u00e9a \u00e9 \U0001F600"))},
        LookupCase{"OctalAndControlEscapes", "[A]\n\"V\"=\"\\101\\tB\\0C\"\n", "A", "V", true, true,
                   Text(QStringLiteral("A\tB") + QChar(0) + "C")},
        LookupCase{"NamesIgnoreCase",
                   "[software\\\\ea games\\\\THE SIMS 2]\n\"DISPLAYNAME\"=\"x\"\n",
                   "Software\\EA GAMES\\The Sims 2", "Displayname", true, true, Text("x")},
        LookupCase{"EmptyValue", "[A]\n\"V\"=\"\"\n", "A", "V", true, true, Text("")},
        LookupCase{"MissingValue", "[A]\n\"W\"=\"x\"\n", "A", "V", true, false, ""},
        LookupCase{"MissingKey", "[A\\\\B]\n\"V\"=\"x\"\n", "A", "V", false, false, ""},
        LookupCase{"ValueOfAnotherKeyIsNotTaken", "[A]\n\"W\"=\"1\"\n[B]\n\"V\"=\"2\"\n", "A", "V",
                   true, false, ""},
        LookupCase{"SectionsOfOneKeyAddUp", "[A]\n\"W\"=\"1\"\n[B]\n[a]\n\"V\"=\"2\"\n", "A", "V",
                   true, true, Text("2")},
        LookupCase{"DefaultValue", "[A]\n@=\"d\"\n", "A", "", true, true, Text("d")},
        LookupCase{"SpacesAroundEquals", "[A]\n  \"V\" = str:\"x\"\n", "A", "V", true, true,
                   Text("x")},
        LookupCase{"ExpandStringIsNotExpanded",
                   "[A]\n\"Personal\"=str(2):\"%USERPROFILE%\\\\Documents\"\n", "A", "Personal",
                   true, true, Text("%USERPROFILE%\\Documents")},
        LookupCase{"CrlfLines", "[A] 1\r\n#time=1d\r\n\"V\"=\"x\"\r\n\"W\"=\"y\"\r\n", "A", "V",
                   true, true, Text("x")},
        // UTF-16 bytes carry their own NUL; long data goes on after a backslash.
        LookupCase{"HexStringOverTwoLines",
                   "[A]\n\"V\"=hex(2):41,00,42,00,\\\n  43,00,00,00\n\"W\"=\"y\"\n", "A", "V", true,
                   true, Text("ABC")},
        LookupCase{"Dword", "[A]\n\"V\"=dword:00000141\n", "A", "V", true, true,
                   QString(QChar(0x41)) + QChar(1) + QChar(0) + QChar(0)},
        LookupCase{"CommentsAndOptionsAreSkipped",
                   "[A]\n;\"V\"=\"no\"\n#class=\"x\"\n\"V\"=\"yes\"\n", "A", "V", true, true,
                   Text("yes")}),
    [](const ::testing::TestParamInfo<LookupCase>& info) { return std::string(info.param.label); });

// A REGEDIT4 header, a version 1 header and no header at all each make both functions find
// nothing, even though the keys text is the same in every case.
TEST(WineRegistryFile, RefusesAFileWithoutItsHeader) {
  const QByteArray keys = "[A]\n\"V\"=\"x\"\n";
  for (const QByteArray& head :
       {QByteArray("REGEDIT4\n"), QByteArray("WINE REGISTRY Version 1\n"), QByteArray()}) {
    EXPECT_FALSE(LookUpRegistryValue(head + keys, "A", "V").valueFound) << head.constData();
    EXPECT_FALSE(RegistryHasKey(head + keys, "A")) << head.constData();
  }
  // A CRLF ending on the header line is still accepted.
  EXPECT_TRUE(LookUpRegistryValue("WINE REGISTRY Version 2\r\n" + keys, "A", "V").valueFound);
}

// A key counts as present when some section's path starts with it and ends there at a backslash.
TEST(WineRegistryFile, AKeyExistsThroughTheKeysBelowIt) {
  // Wine writes no section for a key that has sub-keys and no values.
  const QByteArray file =
      "WINE REGISTRY Version 2\n\n[Software\\\\EA GAMES\\\\The Sims 2\\\\1.0]\n\"L\"=\"en\"\n"
      "[Software\\\\EA GAMES\\\\The Sims 2 Nightlife]\n";
  EXPECT_TRUE(RegistryHasKey(file, "software\\ea games\\the sims 2"));
  EXPECT_TRUE(RegistryHasKey(file, "Software\\EA GAMES"));
  // "The Sims" is only a text prefix of "The Sims 2", not a whole path part, so no key matches.
  EXPECT_FALSE(RegistryHasKey(file, "Software\\EA GAMES\\The Sims"));
  // The value lookup needs the key's own section, so a key implied only by its sub-keys gives
  // keyFound false even though RegistryHasKey says it exists.
  EXPECT_FALSE(LookUpRegistryValue(file, "Software\\EA GAMES\\The Sims 2", "L").keyFound);
}

}  // namespace
}  // namespace velvane
