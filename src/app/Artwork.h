#pragma once

#include <QString>

namespace velvane::artwork {

// The windows' pictures, built into the program from assets/ (remade by
// scripts/make-artwork.py).
inline const QString kBackground = QStringLiteral(":/art/background.jpg");
inline const QString kIcon = QStringLiteral(":/art/velvane.ico");
inline const QString kImportFace = QStringLiteral(":/art/import-button.jpg");
inline const QString kManagerFace = QStringLiteral(":/art/manager-button.jpg");
inline const QString kBrowseFace = QStringLiteral(":/art/browse-button.gif");
inline const QString kBanner = QStringLiteral(":/art/banner.gif");
inline const QString kMinimizeGlyph = QStringLiteral(":/art/minimize.gif");
inline const QString kCloseGlyph = QStringLiteral(":/art/close.gif");
// The posters switch in the header band, one picture per state of Check1.
inline const QString kSwitchOn = QStringLiteral(":/art/switch-on.png");
inline const QString kSwitchOff = QStringLiteral(":/art/switch-off.png");
inline const QString kSwitchGrayed = QStringLiteral(":/art/switch-grayed.png");

}  // namespace velvane::artwork
