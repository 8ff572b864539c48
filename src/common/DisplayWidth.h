#pragma once

#include <QString>

namespace velvane {

// How many columns of a terminal a text takes: the wide and full-width characters of East
// Asian scripts (Han, kana, Hangul, full-width forms) and emoji take two, combining marks and
// format characters none, every other character one. Independent of the locale, so columns
// line up on Windows and in a "C" locale alike.
int DisplayWidth(const QString& text);

// `text` followed (or, `right`, preceded) by blanks up to `width` columns; a text that is
// already as wide or wider comes back as it is.
QString PadToWidth(const QString& text, int width, bool right = false);

}  // namespace velvane
