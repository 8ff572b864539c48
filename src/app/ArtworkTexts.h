#pragma once

#include <QString>
#include <vector>

namespace velvane::artwork {

// A text drawn into one of the window's pictures: the picture's file name in assets/ without
// its extension ("import-button"), and the English text, translated in the "Artwork" context.
struct ArtworkText {
  const char* picture;
  const char* text;
};

// Every text of the artwork, in the order the pictures are drawn. A picture that carries two
// texts (the banner, the background) has two entries.
const std::vector<ArtworkText>& ArtworkTexts();

// The text in the language the application speaks (its installed translators).
QString Translated(const ArtworkText& text);

}  // namespace velvane::artwork
