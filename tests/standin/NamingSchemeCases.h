#pragma once

// One table of file names for every test of a part that finds posters by their names: the
// import's replace scan, the manager, the slot box, posterctl list and check. Each names
// what the scheme reads from the file, or no slot for a file that is no poster of ours.

#include <QString>
#include <vector>

namespace velvane::test {

struct NamingCase {
  const char* fileName;
  const char* slot;  // "" when the name does not follow the scheme
  const char* name;
  bool enabled = true;
  bool follows() const { return *slot != '\0'; }
  QString file() const { return QString::fromUtf8(fileName); }
};

inline const std::vector<NamingCase>& NamingCases() {
  static const std::vector<NamingCase> cases = {
      // Ours.
      {"Sunset.slot03.package", "03", "Sunset"},
      {"My.Best.Poster.slot10.package", "10", "My.Best.Poster"},
      {"Moon.slot03.disabled", "03", "Moon", false},
      {".slot07.package", "07", ""},
      {"  spaced .slot01.package", "01", "  spaced "},
      {"\xc3\x89mile.slot02.package", "02", "\xc3\x89mile"},
      {"A.SLOT03.PACKAGE", "03", "A"},
      {"B.slot03.Disabled", "03", "B", false},
      {"C.slot03.slot04.package", "04", "C.slot03"},
      // Look-alikes: the two characters before ".package" read as a slot by position.
      {"My.Poster03.package", "", ""},
      {"wallpaper.package", "", ""},
      {"Sofa.slot11.package", "", ""},
      {"Sofa.slot00.package", "", ""},
      {"Sofa.slot3.package", "", ""},
      {"Sofa.slot 3.package", "", ""},
      {"Sofa.slot+3.package", "", ""},
      {"Sofa.slot03package", "", ""},
      {"Sofa-slot03.package", "", ""},
      {"slot03.package", "", ""},
      // Copies and leftovers beside a poster.
      {"Sunset.slot03.package.backup", "", ""},
      {"Sunset.slot03.package.AbC123", "", ""},
      {"Sunset.slot03.package.disabled", "", ""},
      {"Sunset.slot03.package\n", "", ""},
  };
  return cases;
}

}  // namespace velvane::test
