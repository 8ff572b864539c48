#pragma once

#include <QSize>
#include <QString>
#include <functional>
#include <optional>

namespace velvane {

class Prompter;
class SettingsStore;

inline constexpr int kPosterWidth = 256;
inline constexpr int kPosterHeight = 512;

namespace bitmaptext {
inline const QString kWrongSize = QStringLiteral("Not a valid Poster size (256x512).");
}

enum class BitmapOutcome { Accepted, NoFile, WrongSize, NotAPicture, Failed };

// Reads a picture's size; nothing when the file is not a picture.
using PictureMeasurer = std::function<std::optional<QSize>(const QString& path)>;

// Takes the picture the player chose as the poster's picture: only 256 wide by 512 high is
// accepted ("Not a valid Poster size (256x512)." otherwise). An accepted file is copied byte
// for byte to the working bitmap, and only once that copy is in place do `sourceBitmapPath`
// and the stored path change, so a failure leaves everything naming the previous picture.
// An empty path does nothing.
BitmapOutcome AcceptBitmap(const QString& chosenPath, const QString& appFolder,
                           const PictureMeasurer& measure, SettingsStore& settings,
                           Prompter& prompter, QString& sourceBitmapPath);

}  // namespace velvane
