#pragma once

#include <QString>

namespace velvane::setting {

// The values kept between runs: the last accepted source bitmap, the posters-enabled flag and
// the language the programs speak (a code such as "de" or "pt_BR"; none: the system's).
// Values are always text. Application, section and keys are spelled as below.
inline const QString kApplication = QStringLiteral("KELDORWICK");
inline const QString kSection = QStringLiteral("OPTION");
inline const QString kSourceBitmapPath = QStringLiteral("WFXMP1PATH");
inline const QString kPostersEnabled = QStringLiteral("CHECK");
inline const QString kLanguage = QStringLiteral("LANGUAGE");

// Values of our own are kept in a section of their own beside "OPTION", so the values stored
// there are never touched: the Downloads folder the player chose because start-up found none
// (empty: nothing chosen), and the Downloads folder that the stored "CHECK" was made for.
inline const QString kOwnSection = QStringLiteral("VELVANE");
inline const QString kChosenDownloadFolder = QStringLiteral("DOWNLOADS");
inline const QString kSwitchFolder = QStringLiteral("CHECKFOLDER");

}  // namespace velvane::setting
