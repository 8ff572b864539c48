#include "app/ArtworkTexts.h"

#include <QCoreApplication>
#include <QtGlobal>

namespace velvane::artwork {

// The words drawn into the window's pictures. The English pictures in assets/ carry them as
// made; scripts/make-artwork.py draws each language's pictures from that language's
// translations of these texts, and refuses a text that does not fit its place.
const std::vector<ArtworkText>& ArtworkTexts() {
  static const std::vector<ArtworkText> texts = {
      //: Drawn on the import button, 117 x 37 pixels beside an arrow: about 9 letters at most
      //: (79 pixels).
      {"import-button", QT_TRANSLATE_NOOP("Artwork", "Import")},
      //: Drawn on the button that opens the poster manager, 133 x 21 pixels (125 for the words).
      {"manager-button", QT_TRANSLATE_NOOP("Artwork", "Poster Manager")},
      //: Drawn on the small gold button that chooses the picture, 56 x 16 pixels: one short word
      //: (50 pixels).
      {"browse-button", QT_TRANSLATE_NOOP("Artwork", "Browse")},
      //: First line of the web-site banner, 128 pixels.
      {"banner", QT_TRANSLATE_NOOP("Artwork", "Visit our web site")},
      //: Second line of the web-site banner, small letters, 128 pixels.
      {"banner", QT_TRANSLATE_NOOP("Artwork", "posters, tips, news")},
      //: The posters switch in the title band when posters are on, beside its toggle: 78 pixels.
      {"switch-on", QT_TRANSLATE_NOOP("Artwork", "Posters on")},
      //: The posters switch when posters are switched off: 78 pixels.
      {"switch-off", QT_TRANSLATE_NOOP("Artwork", "Posters off")},
      //: The posters switch while its state is not known: 78 pixels.
      {"switch-grayed", QT_TRANSLATE_NOOP("Artwork", "Posters")},
      //: Under the emblem of the main window, two centred lines of about 150 pixels; the
      //: line break may move.
      {"background", QT_TRANSLATE_NOOP("Artwork", "Your own picture,\nframed for the game.")},
      //: On the empty wall where the poster preview hangs, under "256 x 512", 250 pixels.
      {"background", QT_TRANSLATE_NOOP("Artwork", "your poster hangs here")},
  };
  return texts;
}

QString Translated(const ArtworkText& text) {
  return QCoreApplication::translate("Artwork", text.text);
}

}  // namespace velvane::artwork
