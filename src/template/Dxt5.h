#pragma once

#include <QByteArray>
#include <QVector>

namespace velvane::templategen {

// DXT5 block compression, enough for artwork drawn in flat colours: each 4 x 4 block is
// stored with the two most distant colours of the block as its end points, so a block of at
// most two colours that RGB 5:6:5 holds exactly comes back exactly.
//
// `argb` holds width x height pixels as 0xAARRGGBB, row by row from the top; width and
// height are multiples of 4. The result is the blocks row by row from the top left, 16 bytes
// each: 8 of alpha (two end points, 3-bit indices), then 8 of colour (two RGB 5:6:5 end
// points, 2-bit indices), all low byte first, as a DDS surface holds them.
QByteArray EncodeDxt5(const QVector<quint32>& argb, int width, int height);

// The shipped template's picture: 256 x 512 pixels of flat colours (a frame, a band across the
// top, diagonal stripes), each 4 x 4 block holding at most two colours RGB 5:6:5 holds
// exactly.
QVector<quint32> PlaceholderPicture();

}  // namespace velvane::templategen
